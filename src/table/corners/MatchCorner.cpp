/*
 * Keeps the tournament's rank badge, waiting strip, reseating notice and end-of-match dialogs in
 * step with the game. The mode given to the constructor decides the source of the badge: a
 * sit-and-go ranks the seated players by stack on a timer, while a multi-table tournament asks the
 * server for standings and shows the rank from the shared client state. After that the work is
 * driven by onEventDone, which stores what a message brings before it redraws. Dialogs and the
 * notice are children of the table node, not of this screen. The add-on request is static and
 * works from the client state alone.
 */
#include "table/corners/MatchCorner.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "tournament/rank/GameSystemRankDialog.h"
#include "tournament/standings/GameSystemSituation.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr float kRankSeconds = 2.5f;
constexpr int kDialogOrder = 0;
/// The end of the match comes while the player may be on auto-play: above its mask, which takes every touch.
constexpr int kResultOrder = 20'000;
constexpr int kToastOrder = 1000;
constexpr float kToastHeightShare = 0.6f;

/// The player's place among those seated, by stack: ties keep the seats' order.
int ownPlaceAtTable() {
    // The search compares addresses, so this pointer has to lead into the same player list that is
    // ranked below. Without a seat of one's own the place is 0. Example: stacks 500, 900, 900 with
    // the player third sort to second, third, first seat, so the place is 2.
    const PlayerData* own = clientState().getSelfPlayer();
    if (!own) return 0;
    std::vector<const PlayerData*> players;
    for (const PlayerData& player : clientState().getPlayerList()) players.push_back(&player);
    std::ranges::stable_sort(players, std::greater(), [](const PlayerData* player) { return player->chips; });
    const auto found = std::ranges::find(players, own);
    return static_cast<int>(found - players.begin()) + 1;
}

}  // namespace

MatchCorner::MatchCorner(Node& table, GamePlayMode mode) : m_table(table), m_mode(mode) {
    loadLayout("match_corner");
    const bool tournament = mode == GamePlayMode::SitAndGo || mode == GamePlayMode::MultiTable;
    m_matchRankSprite->setVisible(tournament);
    m_matchRankNum->setVisible(tournament);
    m_gamTipBack->setVisible(false);
    if (mode == GamePlayMode::SitAndGo) {
        // None of the events handled below reports a changed stack in the middle of a hand, so the
        // place is worked out again every 2.5 seconds. The direct call after it fills the badge
        // before the first tick.
        timers().every("rank", kRankSeconds, [this] { updateMatchRank(); });
        updateMatchRank();
        refreshMatchNums();
    } else if (mode == GamePlayMode::MultiTable) {
        // The answer comes back as Event::MatchStandings. Until then the badge shows the rank
        // already in the client state, with the match's nMaxUser as the total if the match is
        // known and 0 if it is not.
        Proto::stMatchStandingsC request;
        request.matchID = clientState().currentMatchId;
        request.matchUniqueID = clientState().currentMatchUniqueId;
        SendRoomServerData(request);
        if (const Game_Mtt_Data* mtt = clientState().getMttData(static_cast<int>(clientState().currentMatchId))) {
            m_playerTotal = mtt->nMaxUser;
        }
        showStandings();
    }
}

void MatchCorner::bind(LayoutBindings& layout) {
    layout.member("matchRankSprite", m_matchRankSprite);
    layout.member("matchRankNum", m_matchRankNum);
    layout.member("gamTipBack", m_gamTipBack);
    layout.member("gameTip", m_gameTip);
    layout.handler("onMatchRank", [this] { onMatchRank(); });
}

void MatchCorner::updateMatchRank() {
    m_matchRankNum->setText(fmt::format("{}", ownPlaceAtTable()));
}

// The strip is only for the wait before a sit-and-go begins. Once m_started is set nothing here
// clears it, so a player who stands up later does not bring the strip back between hands.
void MatchCorner::refreshMatchNums() {
    if (m_mode != GamePlayMode::SitAndGo || m_started || clientState().isGaming()) {
        m_gamTipBack->setVisible(false);
        return;
    }
    const Game_Sng_Data& sng = clientState().getSngData(clientState().getSngInfo().sngID);
    // With nNeedNum 9 and 6 seated, 3 are missing and the strip shows; at 9 seated the result is 0
    // and it hides. The list's size is cast to int first, so that a surplus gives a negative
    // number and not a huge unsigned one.
    const int missing = sng.nNeedNum - static_cast<int>(clientState().getPlayerList().size());
    m_gamTipBack->setVisible(missing >= 1);
    m_gameTip->setText(fmt::format("剩余{}人开始比赛", missing));
}

void MatchCorner::showStandings() {
    m_matchRankNum->setText(fmt::format("{}/{}", clientState().getMttSortSelfRank(), m_playerTotal));
}

void MatchCorner::onMatchRank() {
    GameSystemSituation::create()->open(&m_table, kDialogOrder);
}

void MatchCorner::openRankDialog(int place) {
    const auto dialog = GameSystemRankDialog::create();
    dialog->open(&m_table, kResultOrder);
    dialog->setProperty(place);
}

void MatchCorner::showReseating() {
    // m_reseating remembers one toast, so an earlier one has to go first; otherwise a repeated
    // event would leave it on the table with nothing to remove it.
    removeReseating();
    const auto toast = make<MyToast>("正在重新分配牌桌，稍等片刻！");
    m_table.addChild(toast, kToastOrder);
    // It stays until the player is seated at the new table.
    toast->stopAllActions();
    // With its actions stopped the toast no longer moves or fades by itself, so its place, opacity
    // and visibility are set by hand.
    toast->setPosition({windowSize().width / 2, windowSize().height * kToastHeightShare});
    toast->setOpacity(255);
    toast->setVisible(true);
    m_reseating = toast.get();
}

void MatchCorner::removeReseating() {
    // The reference is weak because the table owns the toast: if that has gone already, there is
    // nothing to remove.
    if (Node* toast = m_reseating.get()) toast->removeFromParent();
    m_reseating = nullptr;
}

// Most refusals are silent, and only an oversized stack and a repeated request tell the player
// why. Example with nNeedChip 100: at small blind 50 the stack must not exceed nInitChip, at 100
// any stack passes, and at 200 the method returns without a word.
void MatchCorner::onAddBuy() {
    if (clientState().roomInfo().roomType != Proto::ServerRoomType::MultiTable) return;
    const PlayerData* own = clientState().getSelfPlayer();
    if (!own) return;
    const Game_Mtt_Data* mtt = clientState().getMttData(static_cast<int>(clientState().currentMatchId));
    if (!mtt) return;
    const auto smallBlind = static_cast<std::int64_t>(clientState().roomInfo().smallBlind);
    // The gate is the entry fee, whatever the add-on costs.
    const std::int64_t needChip = mtt->nNeedChip;
    if (smallBlind > needChip) return;
    if (smallBlind < needChip && own->chips > static_cast<Chips>(mtt->nInitChip)) {
        return MyToast::sendeToast("您的金币小于等于2000才能加买哦！");
    }
    if (!clientState().mayRequestAddOn) return MyToast::sendeToast("您本局已申请，请勿重复操作！");
    Proto::stAddOnC request;
    request.matchUniqueID = clientState().roomInfo().matchUniqueID;
    SendRoomServerData(request);
    // Cleared as soon as the request is sent, without waiting for an answer, so a second press
    // stops at the check above. Nothing in this class sets it again.
    clientState().mayRequestAddOn = false;
}

void MatchCorner::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::HandStartComplete:
            m_started = true;
            refreshMatchNums();
            return removeReseating();
        case Event::PlayerSatDown:
            // The notice goes only when the player's own seat is taken; others sitting down at the
            // new table must not end it early. The start of a hand removes it too.
            if (data.number() == clientState().getSelfSeat()) removeReseating();
            if (m_mode == GamePlayMode::SitAndGo) updateMatchRank();
            return refreshMatchNums();
        case Event::PlayerStoodUp: return refreshMatchNums();
        case Event::SngResult:
            if (const auto* result = data.as<Proto::stSngResult>()) openRankDialog(result->place);
            clientState().matchRoomLeft = true;
            return;
        case Event::MatchStandings:
            if (const auto* standings = data.as<Proto::ListView<Proto::stMatchStandings>>()) {
                // The items are merged one by one and the list is sorted afterwards, before
                // showStandings reads the player's rank from it.
                for (const Proto::stMatchSortItem& item : *standings) clientState().addMttSortItem(item);
                m_playerTotal = static_cast<int>((*standings)->playerTotal);
            }
            clientState().sortMttList();
            return showStandings();
        case Event::MatchResult:
            if (const auto* result = data.as<Proto::stMttResult>(); result && m_mode == GamePlayMode::MultiTable) {
                openRankDialog(result->place);
                timers().cancel("rank");
                // The final place replaces the "rank/total" text. The unary plus hands the
                // formatter a plain value instead of a reference to the message's field.
                m_matchRankNum->setText(fmt::format("{}", +result->place));
            }
            // Posted in any mode and even without a readable result, so listeners learn of the end
            // regardless of the dialog.
            return postEvent(Event::MatchOver);
        case Event::MatchUserList:
            if (const auto* users = data.as<Proto::ListView<Proto::stMatchUserList>>()) {
                for (const Proto::stMatchUserAccount& user : *users) {
                    clientState().addMatchUserAccount(user);
                    clientState().addMttSortItem({user.charID, user.chips});
                }
            }
            return;
        case Event::MatchQueueWaiting: return showReseating();
        default: return;
    }
}
