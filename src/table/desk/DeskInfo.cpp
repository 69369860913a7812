/*
 * Keeps the lines of text on the table up to date: the plate with the room's type, blinds and
 * badges, the waiting line, the number of watchers, and the countdown to the next blinds. The
 * badges are worked out once, in bind, while the plate is laid out again whenever its text
 * changes, as its width moves them. The waiting line doubles as the name of the own hand while a
 * hand is played. When the blinds rise, the countdown restarts and, if the level is known, the
 * plate is rewritten.
 */
#include "table/desk/DeskInfo.h"

#include <fmt/format.h>

#include "common/text/Localization.h"
#include "common/text/Money.h"
#include "engine/nodes/Sprite.h"
#include "state/DataManager.h"
#include "state/cards/CGameLogic.h"
#include "state/rooms/TableDataManager.h"

using namespace engine;

namespace {

// For both sides together: the text is centred, so each side gets 14.
constexpr float kPlatePadding = 28;
constexpr float kBadgeGap = 2;

constexpr std::string_view kAnteBadge = "Bixia_tip.png";

// At most two badges. The ante is empty where the room has none to show, and then no amount is
// added.
struct RoomRules {
    std::vector<std::string_view> badges;
    std::optional<Chips> ante;
};

// The first rule that fits decides: a password room, then a room missing from the table data, then
// a blood room. Only the remaining rooms can combine badges.
RoomRules rulesOf(const Proto::stRoomInfo& room) {
    if (Proto::isPasswordRoom(room.roomID)) {
        // In a password room the ante is taken from roomEndTime, and 0 there means no ante.
        return room.roomEndTime != 0 ? RoomRules{{kAnteBadge}, +room.roomEndTime} : RoomRules{};
    }
    const TableDataManager* tables = TableDataManager::getIntance();
    const TableData* row = tables->getTableData(room.roomID);
    if (!row) return {};
    if (row->blood) return {{"geneal4_bloodIcon.png", kAnteBadge}, row->bloodPreChip};

    RoomRules rules;
    if (row->allIn) rules.badges.push_back("Allin_tip.png");
    if (tables->isPreChipTable(room.roomID)) {
        const Proto::tPwdRoom* listed = clientState().roomList.getPwdRoomInfo(room.roomID);
        rules.badges.push_back(kAnteBadge);
        // The ante from the room list goes before the one in the table data, which serves only
        // when the room is not listed.
        rules.ante = listed ? +listed->ante : row->preChip;
    }
    // Comes last and gives way when two badges are already there.
    if (tables->isSingled(room.roomID) && rules.badges.size() < 2) rules.badges.push_back("Dantiao_tip.png");
    return rules;
}

/// Null when the tournament at this table is not known.
const std::vector<Game_Data_IncBlind>* blindLevels() {
    const DataManager& state = clientState();
    if (state.getMatchType() == Game_Match_Type::Mtt) {
        const Game_Mtt_Data* match = state.getMttData(state.currentMatchId);
        return match ? &match->vecIncBlinds : nullptr;
    }
    // An id of 0 means that no such tournament is known, and it must not be looked up.
    const int sngId = state.getSngInfo().sngID;
    return sngId != 0 ? &state.getSngData(sngId).vecIncBlinds : nullptr;
}

}  // namespace

void DeskInfo::bind(LayoutBindings& layout) {
    layout.member("m_infosprite", m_infosprite);
    layout.member("m_infoscalesprite", m_infoscalesprite);
    layout.member("m_roomInfo", m_roomInfo);
    layout.member("waitNext", m_waitNext);
    layout.member("waitNextLable", m_waitNextLable);
    layout.member("labelOnlookNums", m_pWatchLabel);
    layout.member("blindLabel", m_pBlindLabel);
    // Has to come before the room text, whose layout step also places the badges.
    addBadges();
    refrenshShowRoomInfoText();
    showWaitText("");
}

// Adds to m_badges without emptying it, so it is meant to run once, from bind.
void DeskInfo::addBadges() {
    const RoomRules rules = rulesOf(clientState().roomInfo());
    for (const std::string_view picture : rules.badges) m_badges.push_back(m_infosprite->add<Sprite>(picture));
    if (!rules.ante) return;
    const auto amount = Layout::create<Label>("label", "chipAmount");
    amount->setText(Utilities::GetMoneyString(*rules.ante, 4));
    m_infosprite->addChild(amount);
    // Joins the row last, so the amount stands to the right of all the badges.
    m_badges.push_back(amount);
}

// Fits the plate to its text and lines the badges up to the right of it. A text 120 wide gives a
// plate of 148 with the text centred at 74. A badge 30 wide is then centred at 165 and ends at
// 180, and a second one is centred at 197 and ends at 212, which becomes the full width.
void DeskInfo::arrangePlate() {
    m_infoscalesprite->setSize({m_roomInfo->width() + kPlatePadding, m_infosprite->height()});
    m_roomInfo->setX(m_infoscalesprite->width() / 2);
    float right = m_infoscalesprite->width();
    for (const Ref<Node>& badge : m_badges) {
        badge->setPosition({right + kBadgeGap + badge->width() / 2, m_infosprite->height() / 2});
        right += kBadgeGap + badge->width();
    }
    m_infosprite->setSize({right, m_infosprite->height()});
}

void DeskInfo::refrenshShowRoomInfoText() {
    const Proto::stRoomInfo& room = clientState().roomInfo();
    std::string table;
    if (clientState().getMatchType() == Game_Match_Type::Mtt) {
        // Only a multi-table tournament names its table, by number or as the final one.
        table = m_bFinalTable ? "最终桌 " : fmt::format("第{}桌 ", +room.tableIdx);
    }
    m_roomInfo->setText(fmt::format("{} {}{}/{}", Utilities::getRoomTypeText(static_cast<int>(room.roomType)), table,
                                    Utilities::GetMoneyString(room.smallBlind, 3),
                                    Utilities::GetMoneyString(room.bigBlind, 3)));
    arrangePlate();
}

// An empty text hides the line together with its background.
void DeskInfo::showWaitText(std::string_view text) {
    m_waitNextLable->setText(text);
    m_waitNext->setSize({m_waitNextLable->width() + kPlatePadding, m_waitNext->height()});
    m_waitNextLable->setX(m_waitNext->width() / 2);
    m_waitNext->setVisible(!text.empty());
}

// The order of the tests matters. A watcher has no player and gets no line, which also means that
// showPokerType can rely on there being one. A player alone at the table waits for others whatever
// the state of the hand. One who is not dealt in waits for the next hand.
void DeskInfo::refrenshShowWaitText() {
    DataManager& state = clientState();
    const PlayerData* own = state.getSelfPlayer();
    if (!own) return showWaitText("");
    if (state.getPlayerList().size() == 1) return showWaitText(Localization::localizationString("waitOtherPeople"));
    if (own->status != PlayerStatus::Waiting && state.getGameData()->gameStep != GameStep::None) return showPokerType();
    showWaitText(Localization::localizationString("waitNextTurn"));
}

void DeskInfo::showPokerType() {
    GameData& game = *clientState().getGameData();
    // The step can still be set when the hand is no longer running, and then the line is cleared.
    if (!game.isHandRunning()) return showWaitText("");
    const HoleCards& hand = clientState().getSelfPlayer()->handCards;
    // With two cards there are no five to choose from, so equal values make a pair and anything
    // else is a high card.
    if (game.gameStep == GameStep::PreFlop) {
        const bool isPair = CGameLogic::GetCardLogicValue(hand[0]) == CGameLogic::GetCardLogicValue(hand[1]);
        return showWaitText(isPair ? "一对" : "高牌");
    }
    showWaitText(
        CGameLogic::GetCardTypeString(CGameLogic::FiveFromSeven(hand, game.publicCards, game.highlightCards, true)));
}

void DeskInfo::onPlayModeChanged() {
    const bool isSitAndGo = clientState().roomInfo().roomType == Proto::ServerRoomType::SitAndGo;
    // A watcher sees no waiting line.
    if (isSitAndGo && !clientState().isGaming() && clientState().getSelfPlayer()) showWaitText("等待比赛开始");
}

void DeskInfo::showWatchers(int count) {
    m_pWatchLabel->setText(fmt::format("旁观人数:{}", count));
}

void DeskInfo::startIncBlind(int seconds) {
    if (clientState().getMatchType() == Game_Match_Type::None) return;
    m_nBlindSeconds = seconds;
    // Shows the full time at once; the timer takes over from there, second by second.
    incBlindTimer();
    m_timers.every("blinds", 1, [this] { incBlindTimer(); });
}

// Shows the value first and counts down afterwards, so 125 appears as 02:05 and the last text is
// 00:00. After that the value is -1 and further ticks change nothing.
void DeskInfo::incBlindTimer() {
    if (m_nBlindSeconds < 0) return;
    m_pBlindLabel->setText(fmt::format("下次涨盲时间:{:02}:{:02}", m_nBlindSeconds / 60, m_nBlindSeconds % 60));
    --m_nBlindSeconds;
}

void DeskInfo::onBlindsRaised(const Proto::stBlindsRaised& rise) {
    if (clientState().getMatchType() == Game_Match_Type::None) return;
    // The countdown restarts even if the new blinds are not accepted below.
    startIncBlind(static_cast<int>(rise.secondsToNextRise));

    const Chips smallBlind = rise.smallBlind;
    const auto* levels = blindLevels();
    // The new small blind is taken only if it is one of the tournament's levels. With an unknown
    // tournament or an unlisted value, the room keeps the blinds it had.
    if (!levels || std::ranges::find(*levels, smallBlind, &Game_Data_IncBlind::nSmallBlind) == levels->end()) return;
    clientState().setBlinds(static_cast<std::uint32_t>(smallBlind));
    // The plate shows the blinds, so it is written again after they change.
    refrenshShowRoomInfoText();
}
