/*
 * Mirrors a hand in the table's state and the players' data, then posts events for the screen. A
 * start message resets the table and places the blinds; each action passes the turn, books the bet
 * and adjusts the next call and raise; each street starts the betting again from zero. The state
 * is changed before the events that announce it. OnNextAction() brings the server's own figure for
 * the highest bet, which replaces the one worked out here.
 */
#include "session/handlers/HandHandlers.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "proto/Role.h"
#include "session/handlers/TableRules.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"

namespace handlers {
namespace {

constexpr int kTurnSeconds = 15;

void giveTurnTo(int seat) {
    game().curSeatID = seatOrNone(seat);
    game().turnTimeLeft = kTurnSeconds;
}

// The amount is what is added now, not the new total: with 20 already in the turn, a bet of 80
// makes chipInTurn 100. raiseTo() compares that sum with the highest bet, while chipInGame is what
// the all-in checks use.
void bet(PlayerData& player, Chips amount) {
    player.lastBet = amount;
    player.chipInTurn = plus(player.chipInTurn, amount);
    player.chipInGame = plus(player.chipInGame, amount);
}

void markIfAllIn(PlayerData& player) {
    // Bets are not taken off player.chips here, so a stack of 1000 is all in once chipInGame
    // reaches 1000.
    if (player.chipInGame >= player.chips) player.status = PlayerStatus::AllIn;
}

void raiseTo(const PlayerData& raiser) {
    // Must come before turnMaxChip moves, since the raise is measured from the old highest bet.
    // With 40 to match and a raiser now at 100, minRaise becomes at least 60 and turnMaxChip 100;
    // in the other order the difference would be 0. The maxima keep either figure from falling.
    game().minRaise = std::max(game().minRaise, minus(raiser.chipInTurn, game().turnMaxChip));
    game().turnMaxChip = std::max(game().turnMaxChip, raiser.chipInTurn);
}

/// At a blood table the player must raise by twice what there is to call.
void applyBloodRule(const PlayerData& raiser) {
    const auto& room = clientState().roomInfo();
    const auto* own = clientState().getSelfPlayer();
    if (!own || !TableDataManager::getIntance()->isBloodTable(room.roomID)) return;
    const auto [less, more] = std::minmax(raiser.chipInTurn, own->chipInTurn);
    const Chips gap = minus(more, less);
    // Replaces what raiseTo() worked out, so it has to run after it. A raiser at 300 against the
    // player's own 100 leaves a gap of 200 and a minimum raise of 400; with no gap it is the big
    // blind.
    game().minRaise = gap > 0 ? plus(gap, gap) : room.bigBlind;
}

void announceAction(Event action, int seat) {
    postEvent(Event::ActiveSeatChanged);
    postEvent(Event::ActionTaken);
    postEvent(action, seatOrNone(seat));
}

void announceBet(Event action, int seat) {
    postEvent(Event::BetsPlaced);
    announceAction(action, seat);
}

void beginHand(const Proto::stStartGame& start) {
    game().publicCards = {};
    game().clearActiveCards();
    // The exchange keeps the previous hand's dealer seat while it sets the new one.
    game().lastDealerSeatID = std::exchange(game().dealerSeatID, seatOrNone(start.dealerSeatID));
    game().smallBlindSeatID = seatOrNone(start.smallBlindSeatID);
    game().maxBlindSeatID = seatOrNone(start.maxBlindSeatID);
    game().turnMaxChip = start.minChip;
    game().gameStep = GameStep::PreFlop;
    game().curSmallBlind = static_cast<std::uint32_t>(start.smallBlind);
    giveTurnTo(start.curSeatID);

    auto& room = clientState().roomInfo();
    game().minRaise = room.bigBlind;  // Still that of the previous hand.
    clientState().setBlinds(game().curSmallBlind);
}

void dealIn(const Proto::stStartGame& start) {
    forEachSeat([&](PlayerData& player, int index) {
        // The reset comes before bet(), which adds the blind to the player's running totals.
        player.resetGame();
        player.status = PlayerStatus::Playing;
        player.chips = start.totalChip[index];
        bet(player, start.blinds[index]);
        // The message brings one set of hole cards, the player's own, so no other seat receives
        // any.
        if (player.seatID == clientState().getSelfSeat()) player.handCards = std::to_array(start.handCards);
    });
}

void claimMasterRoomReward() {
    auto& state = clientState();
    if (!state.goMasterAdvised || state.roomInfo().roomType != Proto::ServerRoomType::Master) return;
    SendLoginServerData(Proto::stPlayedMasterC());
    // Cleared once the message is sent, so one piece of advice leads to one claim and not to one
    // with each hand.
    state.goMasterAdvised = false;
}

void beginStreet(GameStep step, int firstSeat, Event dealt) {
    game().gameStep = step;
    // Nothing has been bet on the new street yet, so its first raise is measured from 0.
    game().turnMaxChip = 0;
    giveTurnTo(firstSeat);
    postEvent(dealt);
}

}  // namespace

void OnGameStart(const Proto::stStartGame& start) {
    auto& state = clientState();
    engine::log::debug("hand starts in room {} with small blind {}", +state.roomInfo().roomID, +start.smallBlind);
    state.SetRoomChouShuiType(start.rakeType);
    beginHand(start);
    dealIn(start);
    applyAllInRule(true);
    postEvent(Event::HandStarted);
    postEvent(Event::HoleCardsDealt);
    postEvent(Event::BetsPlaced);
    state.guessHand.handStarted();
    postEvent(Event::HandStartComplete);

    state.setBounsInfo({start.bonusAmount, start.bonusFlag});
    if (currentScene() == SceneType::Table) {
        routes().table.startBlindCountdown(start.nextIncBlindRemainTime);
        if (state.roomInfo().roomType == Proto::ServerRoomType::MultiTable) state.mayRequestAddOn = true;
    }
    claimMasterRoomReward();
}

void OnNextAction(const Proto::stNextAction& next) {
    giveTurnTo(next.seatID);
    game().turnMaxChip = next.turnMaxChip;
    applyAllInRule(true);
    postEvent(Event::ActiveSeatChanged);
}

void OnCheck(const Proto::stCheck& check) {
    game().passTurn();
    announceAction(Event::SeatChecked, check.seatID);
}

void OnGiveUp(const Proto::stFold& fold) {
    game().passTurn();
    // An unknown or empty seat changes no player, yet the action is still announced below.
    if (auto* player = clientState().getPlayer(fold.seatID)) player->status = PlayerStatus::Folded;
    announceAction(Event::SeatFolded, fold.seatID);
}

void OnFollow(const Proto::stCall& call) {
    game().passTurn();
    if (auto* player = clientState().getPlayer(call.seatID)) {
        // A call adds only what is missing: with 100 to match and 40 already in, it books 60.
        bet(*player, minus(game().turnMaxChip, player->chipInTurn));
        markIfAllIn(*player);
    }
    announceBet(Event::SeatCalled, call.seatID);
}

void OnRaise(const Proto::stRaise& raise) {
    game().passTurn();
    if (auto* player = clientState().getPlayer(raise.seatID)) {
        bet(*player, raise.amount);
        markIfAllIn(*player);
        raiseTo(*player);
        applyBloodRule(*player);
        applyAllInRule(false);
    }
    // The highest bet is still 0 when the raise put nothing in, and the screen gets a different
    // event for that.
    announceBet(game().turnMaxChip != 0 ? Event::SeatRaised : Event::SeatRaisedNothing, raise.seatID);
}

void OnAllIn(const Proto::stAllIn& allIn) {
    game().passTurn();
    if (auto* player = clientState().getPlayer(allIn.seatID)) {
        // Bets the rest of the stack: 1000 chips with 300 in the game makes 700. The floor of 0
        // keeps a player whose bets already exceed the stack from betting a negative amount.
        bet(*player, std::max<Chips>(0, minus(player->chips, player->chipInGame)));
        player->status = PlayerStatus::AllIn;
        raiseTo(*player);
        applyAllInRule(false);
    }
    announceBet(Event::SeatWentAllIn, allIn.seatID);
}

void OnNotifyPoolChips(const Proto::ListView<Proto::stPoolChips>& pots) {
    auto& pools = game().pools;
    // Stops at the shorter of the two lists; pools that the message does not reach keep their
    // amount.
    for (std::size_t i = 0; i < std::min(pools.size(), pots.entries.size()); ++i) pools[i].chip = pots.entries[i].chip;
    // The raises of the street just swept no longer count, so the minimum returns to the big
    // blind.
    game().minRaise = clientState().roomInfo().bigBlind;
    applyAllInRule(false);
    postEvent(Event::BetsSwept);
}

void OnSendFlopCard(const Proto::stFlop& flop) {
    // Fills the row from the front; the turn and the river then have fixed places at index 3 and
    // 4.
    std::ranges::copy(flop.cards, game().publicCards.begin());
    beginStreet(GameStep::Flop, flop.curSeatID, Event::FlopDealt);
}

void OnSendTurnCard(const Proto::stTurn& turn) {
    game().publicCards[3] = turn.card;
    beginStreet(GameStep::Turn, turn.curSeatID, Event::TurnDealt);
}

void OnSendRiverCard(const Proto::stRiver& river) {
    game().publicCards[4] = river.card;
    beginStreet(GameStep::River, river.curSeatID, Event::RiverDealt);
}

}  // namespace handlers
