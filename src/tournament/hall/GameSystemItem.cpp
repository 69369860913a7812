/*
 * Shows one tournament as a card and keeps its numbers current. The constructor picks the layout
 * by the hall's open tab, and bind takes whichever members that layout has, which is why many uses
 * test for null first. A setProperty overload then fills the card and keeps a copy of the
 * definition. That copy is matched by id against the polled entries, handed to the sign-up dialog
 * on a tap, and used to redraw the card when an event changes the player's state.
 */
#include "tournament/hall/GameSystemItem.h"

#include <fmt/format.h>
#include <ctime>

#include "common/config/ServerUrls.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "tournament/hall/GameSystemMain.h"
#include "tournament/notices/GameSystemMttSoon.h"
#include "tournament/signup/GameSystemSignUpDialog.h"

using namespace engine;

namespace {

constexpr Size kCardSize{925, 95};
constexpr float kOneCostFont = 22;
constexpr float kCostsFont = 16;
constexpr int kDialogOrder = 999;

/// Chips first, then each prop that the catalogue knows: "2000+1张门票".
std::string costText(const std::vector<Game_Mtt_PropInfo>& costs) {
    std::string text;
    for (const Game_Mtt_PropInfo& cost : costs) {
        if (cost.nPropId == kChipsPropId) {
            // Chips go in front of whatever is there already, so the order of the costs doesn't
            // matter: "1张门票" followed by 2000 chips still gives "2000+1张门票".
            text = fmt::format("{}", cost.nCount) + (text.empty() ? "" : "+" + text);
            continue;
        }
        const PropItemInfo* prop = PropManager::getIntance()->getConfig(static_cast<int>(cost.nPropId));
        if (!prop) continue;
        if (!text.empty()) text += "+";
        // A count of 0 adds the bare name, without a number.
        if (cost.nCount != 0) text += fmt::format("{}张", cost.nCount);
        text += prop->name;
    }
    return text;
}

// The result is in the device's time zone. localtime_r fills the struct given to it, whereas
// localtime would hand out a shared static one.
std::tm localTime(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// The two layouts differ, and some members have another name in each.
template <class T>
void bindIfThere(LayoutBindings& layout, std::string_view name, Ref<T>& slot) {
    // An absent name leaves the slot as it was. Two names can therefore lead to one slot: the one
    // the layout has fills it, and if it had both, the later call would win.
    if (T* found = layout.optionalMember<T>(name)) slot = found;
}

}  // namespace

GameSystemItem::GameSystemItem() {
    // Before a hall has entered the stage INSTANCE is null and the card takes the sit-and-go
    // layout. The layout is chosen only here, so the hall has to make new cards when its tab
    // changes.
    const bool mtt = GameSystemMain::INSTANCE && GameSystemMain::INSTANCE->tab() == Game_Match_Type::Mtt;
    loadLayout(mtt ? "MTTfirestpageNew" : "gamefirstpageNew");
    setSize(kCardSize);
    setAnchor({0, 0});
    // Blank until a poll's answer brings the start time through showMttCounts.
    if (m_gameMonth) m_gameMonth->setText("");
    if (m_gameTime) m_gameTime->setText("");
}

void GameSystemItem::bind(LayoutBindings& layout) {
    bindIfThere(layout, "gameName", m_gameName);
    bindIfThere(layout, "yijiImg", m_picture);
    bindIfThere(layout, "HuodongPicture", m_picture);
    bindIfThere(layout, "loading", m_loading);
    bindIfThere(layout, "needNum", m_needNum);
    bindIfThere(layout, "SignUpChip", m_needNum);
    bindIfThere(layout, "needNum2", m_needNum2);
    bindIfThere(layout, "signUpCast", m_signUpCast);
    bindIfThere(layout, "championReward", m_championReward);
    bindIfThere(layout, "runnerUpReward", m_runnerUpReward);
    bindIfThere(layout, "onLineNum", m_count);
    bindIfThere(layout, "GamePeople", m_count);
    bindIfThere(layout, "setLabel", m_setLabel);
    bindIfThere(layout, "GameMonth", m_gameMonth);
    bindIfThere(layout, "GameTime", m_gameTime);
    bindIfThere(layout, "signUp", m_signUp);
    bindIfThere(layout, "hasSinged", m_hasSinged);
    bindIfThere(layout, "joinMatch", m_joinMatch);
    layout.handler("onClick", [this] { onClick(); });
}

void GameSystemItem::setProperty(const Game_Mtt_Data& mtt) {
    if (m_loading) m_loading->setVisible(false);
    // The download gets the sprite itself, and onEventDone makes that sprite opaque when the event
    // for its picture arrives.
    if (m_picture)
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/mtt/" + mtt.strPic, m_picture);
    if (!mtt.vecEnrollItems.empty() && m_needNum) {
        // A single cost is written at 22; two or more, joined by "+", drop to 16.
        m_needNum->setFontSize(mtt.vecEnrollItems.size() >= 2 ? kCostsFont : kOneCostFont);
        m_needNum->setText(costText(mtt.vecEnrollItems));
    }
    m_mtt = mtt;
    // This method runs again when the player's state changes, so the mark of the former state has
    // to go before one is lit below.
    for (Button* mark : {m_joinMatch.get(), m_signUp.get(), m_hasSinged.get()}) {
        if (mark) mark->setVisible(false);
    }
    if (m_gameName) m_gameName->setText(mtt.strName);
    if (m_setLabel) m_setLabel->setText("报名人数:");
    if (!m_signUp) return;
    const auto id = static_cast<std::uint32_t>(mtt.nId);
    // Not signed up shows m_signUp; signed up but not started shows m_hasSinged; signed up and
    // started shows m_joinMatch, with the caption changed from enrolled to participating players.
    // Only the last case writes a count here; the other two get theirs from showMttCounts.
    if (!clientState().isSignUpMtt(id)) return m_signUp->setVisible(true);
    if (!clientState().isMttStart(id)) return m_hasSinged->setVisible(true);
    m_joinMatch->setVisible(true);
    m_setLabel->setText("参赛人数:");
    if (m_count) m_count->setText(fmt::format("{}", clientState().getGoToMttNum(id)));
}

void GameSystemItem::setProperty(const Game_Sng_Data& sng) {
    // Places count from 0, the champion. A place beyond the end of the list reads "0": with one
    // reward, the runner-up's label shows "0".
    const auto chipsOfPlace = [&](std::size_t place) {
        return sng.vecRewards.size() > place ? Utilities::GetMoneyString(sng.vecRewards[place].getNums(kChipsPropId), 4)
                                             : std::string("0");
    };
    if (m_championReward && !sng.vecRewards.empty()) m_championReward->setText(chipsOfPlace(0));
    if (m_runnerUpReward) m_runnerUpReward->setText(chipsOfPlace(1));
    if (m_signUpCast) m_signUpCast->setText(Utilities::GetMoneyString(sng.nNeedChip, 4));
    for (Label* label : {m_needNum.get(), m_needNum2.get()}) {
        if (label) label->setText(fmt::format("{}", sng.nNeedNum));
    }
    // Stands until showSngQueues brings the number waiting.
    if (m_count) m_count->setText("0");
    if (m_picture && Sprite::exists(sng.strNamePic)) {
        m_picture->setPicture(sng.strNamePic);
    } else {
        log::error("GameSystemItem::setProperty frame is NULL");
    }
    m_sng = sng;
}

void GameSystemItem::onClick() {
    if (!GameSystemMain::INSTANCE) return;
    const auto dialog = GameSystemSignUpDialog::create();
    dialog->open(GameSystemMain::INSTANCE, kDialogOrder);
    // The kind is taken from the client state, not from this card's isMtt(), and decides which of
    // the two stored definitions the dialog gets.
    if (clientState().getMatchType() == Game_Match_Type::Mtt) {
        dialog->setProperty(m_mtt);
    } else {
        dialog->setProperty(m_sng);
    }
}

void GameSystemItem::showMttCounts(const Proto::ListView<Proto::stMttCounts>& counts) {
    if (!isMtt()) return;
    const auto id = static_cast<std::uint32_t>(m_mtt.nId);
    const auto entry = std::ranges::find_if(counts, [&](const Proto::tMttCount& count) { return count.matchID == id; });
    // A tournament that the answer doesn't name keeps the count and time it shows.
    if (entry == counts.end()) return;
    std::uint32_t begin = entry->beginTime;
    // A player who has signed up sees the start time of his own record or, where that is 0, the
    // one GameSystemMttSoon holds; otherwise the polled time stands. GameSystemMain::takeMttCounts
    // chooses in the same way, so the order of the cards agrees with the times on them. Change
    // both together.
    if (const Proto::stMttInfo* signedUp = clientState().getMttInfo(id)) {
        begin = signedUp->beginTime != 0 ? +signedUp->beginTime : GameSystemMttSoon::getInstance()->getBeginTime(id);
    }
    // After the start the card counts those who went to the tournament. Before it, the polled
    // enrolment is stored in the client state and shown from there.
    if (clientState().isMttStart(id)) {
        if (m_count) m_count->setText(fmt::format("{}", clientState().getGoToMttNum(id)));
    } else {
        clientState().setMttEnrollNum(id, entry->playerCount);
        if (m_count) m_count->setText(fmt::format("{}", clientState().getMttEnrollNum(id)));
    }
    const std::tm local = localTime(begin);
    // tm_mon counts from 0, so 3 July, with tm_mon 6, shows as "07-03".
    if (m_gameMonth) m_gameMonth->setText(fmt::format("{:02}-{:02}", local.tm_mon + 1, local.tm_mday));
    if (m_gameTime) m_gameTime->setText(fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min));
}

void GameSystemItem::showSngQueues(const Proto::ListView<Proto::stSngQueues>& queues) {
    for (const Proto::tSngQueue& queue : queues) {
        // The count shows only while the fee is at least the number waiting, as the game has always done.
        if (queue.sngID != static_cast<std::uint32_t>(m_sng.nId) || !m_count) continue;
        if (static_cast<std::int64_t>(m_sng.nNeedChip) >= queue.waiting)
            m_count->setText(fmt::format("{}", +queue.waiting));
    }
}

void GameSystemItem::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::DownloadedPictureApplied:
            // Each card compares the sprite with its own and ignores the rest. The second test
            // matters for a card without a picture, since two null pointers would compare equal.
            if (data.as<Node>() == m_picture.get() && m_picture) m_picture->setOpacity(255);
            break;
        case Event::MatchPlayerCounts:
            if (const auto* counts = data.as<Proto::ListView<Proto::stMttCounts>>()) showMttCounts(*counts);
            break;
        case Event::SngQueueCount:
            if (const auto* queues = data.as<Proto::ListView<Proto::stSngQueues>>()) showSngQueues(*queues);
            break;
        case Event::MttSignUpResult:
        case Event::MttSignUpCancelled:
        case Event::MttCancelled:
            // These three events redraw a multi-table card whichever tournament they concern. A
            // copy is passed because setProperty takes a reference and assigns to m_mtt, so the
            // argument must not be m_mtt itself.
            if (isMtt()) setProperty(Game_Mtt_Data(m_mtt));
            break;
        case Event::MttStarted:
            // The start event carries an id, so only the card of that tournament is redrawn.
            if (isMtt() && data.number<std::int64_t>() == m_mtt.nId) setProperty(Game_Mtt_Data(m_mtt));
            break;
        default: break;
    }
}
