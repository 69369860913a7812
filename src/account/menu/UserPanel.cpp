/*
 * Copies the player's figures into the labels, pictures and badges of the main menu. bind fetches
 * the nodes from the layout and has to come before every update. updateUserInfo then redraws all
 * but the task badge, taking its data from the client's role and from the platform's user record.
 * The narrower public updates redraw one part when only that part has changed. Nothing is cached
 * here, so each call reads the current state again.
 */
#include "account/menu/UserPanel.h"

#include <fmt/format.h>

#include "account/menu/Heads.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "state/config/tableConfig.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 150;
constexpr int kAmountDigits = 4;
constexpr int kLargestNarrowCount = 9;
constexpr int kLargestCount = 99;
constexpr int kPercentPerStar = 20;
// A rank with this value, or one beyond kLastShownRank, is replaced by a text that says the player
// is not ranked.
constexpr int kUnranked = -1;
constexpr int kLastShownRank = 500;

// The pointer is followed without a check, so the platform's user record has to exist before the
// panel is updated.
const stVornMainUserData& ownUser() {
    return *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
}

// Leaves the sprite's former picture in place when there is none under the new name.
void showIfExists(engine::Sprite& sprite, const std::string& picture) {
    if (engine::Sprite::exists(picture)) sprite.setPicture(picture);
}

}  // namespace

void UserPanel::bind(LayoutBindings& layout) {
    layout.member("nikeNameLable", m_name);
    layout.member("levelLable", m_id);
    layout.member("chipCountLable", m_chips);
    layout.member("goldCountLable", m_masterScore);
    layout.member("jjjIcon", m_relief);
    layout.member("m_selfHead", m_head);
    layout.member("myHeadFrameSprite", m_headFrame);
    layout.member("vipNode", m_vipFrame);
    layout.member("_msgbg1", m_narrowMailBadge);
    layout.member("_msgbg2", m_wideMailBadge);
    layout.member("_msgtxt", m_mailCount);
    layout.member("_taskBg", m_taskBadge);
    layout.member("_tasktxt", m_taskCount);
    layout.member("lev", m_level);
    layout.member("dsfLvImage", m_levelPicture);
    layout.member("dsfLvImageBg", m_levelGround);
    layout.member("progressSprite", m_levelProgress);
    for (std::size_t i = 0; i < m_stars.size(); ++i) layout.member(fmt::format("star{}", i + 1), m_stars[i]);
    layout.member("fen", m_rank);
    layout.member("_upOrDown", m_trend);
}

void UserPanel::updateUserInfo() {
    const auto& role = clientState().role();
    Utilities::onCutShowText(Utilities::eitherToUTF8(role.roleName.view()), m_name, kNameWidth);
    // The plus makes a plain value of charID; fmt takes its arguments by reference, which a field
    // of a packed record cannot be bound to.
    m_id->setText(fmt::format("id: {}", +role.charID));
    m_masterScore->setText(Utilities::GetMoneyString(role.masterScore, kAmountDigits));
    m_chips->setText(Utilities::GetMoneyString(role.chips, kAmountDigits));
    // Shown only while the player has no chips at all.
    m_relief->setVisible(role.chips == 0);

    if (ChannelManager::getIntance()->getType() == ChannelType_None) {
        showPlatformHead(*m_head, ownUser());
    } else {
        updateHead();
    }
    m_headFrame->setPicture(ownUser().isGirl() ? "DZ_touxiangkuang_gril.png" : "DZ_touxiangkuang_boy.png");
    updateNobleFrame();
    updateMailBadge();
    updateMasterLevel(ownUser().webScore);
    updateRank(ownUser().webRank, ownUser().rankTrend);
}

void UserPanel::updateHead() {
    showPackagedHead(*m_head, clientState().getHeadId());
}

// Exactly one of the two frames is visible: the plain one below level 1, the VIP one from level 1
// on.
void UserPanel::updateNobleFrame() {
    const int level = clientState().getVipLevByCharid(clientState().role().charID);
    m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    m_vipFrame->setVisible(level >= 1);
    m_headFrame->setVisible(level < 1);
}

// Up to 9 unread mails fit the narrow badge and 10 or more need the wide one; 120 shows the wide
// badge with dots instead of the number.
void UserPanel::updateMailBadge() {
    const int unread = clientState().unReadmailNum();
    m_narrowMailBadge->setVisible(unread > 0 && unread <= kLargestNarrowCount);
    m_wideMailBadge->setVisible(unread > kLargestNarrowCount);
    m_mailCount->setVisible(unread > 0);
    m_mailCount->setText(unread > kLargestCount ? "..." : std::to_string(unread));
}

void UserPanel::updateTaskNum() {
    // Tasks and claimable activities share one badge, so the number is their sum.
    const int waiting = CTaskManager::shareTaskManager()->getTasksNum() + clientState().claimableActivityCount();
    m_taskBadge->setVisible(waiting > 0 && waiting <= kLargestCount);
    m_taskCount->setText(std::to_string(waiting));
}

void UserPanel::updateMasterLevel(int score) {
    const tableConfig* levels = tableConfig::getInstance();
    int inLevel = 0;
    // The call also fills inLevel with the points gained within the level, which the progress
    // below is measured by.
    const int level = levels->tableMasterLevel_getLevelByTotalExp(score, inLevel);
    m_level->setText(std::to_string(level));

    tableMasterLevel row;
    // Without a row for the level only its number changes; pictures, bar and stars stay as they
    // were.
    if (!levels->tableMasterLevel_findData(level, row)) return;
    showIfExists(*m_levelPicture, fmt::format("DZ_Lv{}.png", level));
    showIfExists(*m_levelGround, fmt::format("DZ_Lv{}Bg.png", level));
    // Widened to 64 bits so that the product cannot overflow. With 130 points of 300 needed the
    // result is 43, and a row that needs nothing gives 0 instead of a division by zero.
    const std::int64_t percent = row.needexp > 0 ? std::int64_t{inLevel} * 100 / row.needexp : 0;
    m_levelProgress->setPercent(static_cast<float>(percent));
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        // The five stars light at 20, 40, 60, 80 and 100 percent, so 43 percent lights two.
        m_stars[i]->setPicture(percent >= kPercentPerStar * (i + 1) ? "star_light.png" : "star_an.png");
    }
}

void UserPanel::updateRank(int rank, int trend) {
    static constexpr std::array kArrows{"jiantou_2.png", "jiantou_3.png", "jiantou_4.png"};
    m_rank->setText(rank == kUnranked || rank > kLastShownRank ? "未进排名" : std::to_string(rank));
    // A trend of -1, 0 or 1 picks the first, second or third arrow; any other value would index
    // outside the array, so it keeps the present arrow.
    if (trend >= -1 && trend <= 1) m_trend->setPicture(kArrows[trend + 1]);
}
