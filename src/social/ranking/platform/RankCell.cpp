/*
 * Fills one ranking row from a platform user and keeps its head frame up to date. setData stores
 * the borrowed user, asks the client state for that player's role data and draws the rest from the
 * user at once. The VIP level may come later: onEventDone then runs updateNobleHeadFrame again for
 * the stored user.
 */
#include "social/ranking/platform/RankCell.h"

#include <fmt/format.h>

#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/VornUser.h"
#include "state/DataManager.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";
constexpr float kNameWidth = 200;
constexpr int kScoreDigits = 5;
constexpr int kMedals = 3;

}  // namespace

void RankCell::bind(LayoutBindings& layout) {
    layout.member("m_name", m_name);
    layout.member("m_chipNum", m_chipNum);
    layout.member("_position", m_position);
    layout.member("m_line", m_line);
    layout.member("m_icon", m_icon);
    layout.member("m_gold", m_gold);
    layout.member("ranktxt", m_rankText);
    layout.member("headframe", m_headFrame);
    layout.member("chipchange", m_scoreIcon);
    for (std::size_t i = 0; i < m_effects.size(); ++i) layout.member(fmt::format("m_effect{}", i + 1), m_effects[i]);
    layout.member("vipHdFmFangNode", m_vipFrame);
}

void RankCell::setData(stVornUserData* user, int index, bool hasPreviousPageCell, enumRankScoreType scoreType,
                       int value) {
    if (!user) return engine::log::warning("pRankUser is NULL");
    m_user = user;
    m_scoreType = scoreType;
    m_value = value;
    m_index = index;
    setVisible(true);
    m_rankText->setVisible(false);
    clientState().OnRequestOtherRoleData(user->id);
    updateNobleHeadFrame();
    std::int64_t score = 0;
    // An unknown score type is logged and shown as a score of 0; the cast to an unsigned type
    // makes a negative value fail the test too.
    if (static_cast<std::size_t>(scoreType) < kRankScoreTypeCount) {
        score = user->getScore(scoreType);
    } else {
        engine::log::warning("m_rankType is unKown");
    }
    if (scoreType == enumRankScoreType::LoveScore) m_scoreIcon->setPicture("glamourIcon.png");
    if (scoreType == enumRankScoreType::MasterScore) m_scoreIcon->setVisible(false);
    m_chipNum->setText(Utilities::GetMoneyString(score, kScoreDigits));
    Utilities::onCutShowText(user->nickname, m_name.get(), kNameWidth);
    m_position->setText(Utilities::eitherToUTF8(user->getDistanceString()));
    // Indexes 0 to 2 take the pictures general4_num1 to general4_num3; index 3 shows the text 4
    // instead.
    if (index < kMedals) {
        m_gold->setPicture(fmt::format("general4_num{}.png", index + 1));
        // The line goes only where nothing stands above the row, which is the top of the list
        // without a page cell.
        if (index == 0 && !hasPreviousPageCell) m_line->setVisible(false);
    } else {
        m_gold->setVisible(false);
        m_rankText->setVisible(true);
        m_rankText->setText(std::to_string(index + 1));
        for (const auto& effect : m_effects) effect->setVisible(false);
    }
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), m_icon.get(), kHeadMask);
}

// Shows just one of the two frames. With no role data yet, or a level below 1, the plain one is
// shown and the VIP frame gets no level.
void RankCell::updateNobleHeadFrame() {
    int level = 0;
    // Only the filling of the row asks: each answer brings VIP data, whose event comes back here.
    if (const Proto::stRoleMainData* role = clientState().GetOtherRoleData(m_user->id)) {
        level = clientState().getVipLevByCharid(role->charID);
    }
    if (level >= 1) m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    m_vipFrame->setVisible(level >= 1);
    m_headFrame->setVisible(level < 1);
}

// Swaps the user but redraws only distance and picture; name, score and place remain from the last
// setData.
void RankCell::resetVornData(stVornUserData* user) {
    if (!user) return;
    m_user = user;
    m_position->setText(Utilities::eitherToUTF8(user->getDistanceString()));
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), m_icon.get(), kHeadMask);
}

void RankCell::setGoldForTest(int n) {
    static constexpr std::string_view kBadges[] = {"rank_gold1.png", "rank_gold2.png", "rank_gold3.png"};
    if (n < 0 || n >= std::ssize(kBadges)) return m_gold->setVisible(false);
    m_gold->setPicture(kBadges[n]);
    if (n == 0) m_line->setVisible(false);
}

void RankCell::onEventDone(Event id, const EventData&) {
    // The event is not matched to a player, so each filled row checks again; an unfilled one has
    // no m_user for updateNobleHeadFrame to read.
    if (id == Event::VipHeadFrames && m_user) updateNobleHeadFrame();
}
