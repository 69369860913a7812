/*
 * Turns the player's choice into a request to the server, then passes the turn in the local game
 * state and posts events so that the table redraws. Amounts are worked out before the turn passes,
 * while the state still describes the player's own move. Folding, and going all-in through the
 * shared helper, also set the player's status locally.
 */
#include "table/actions/TurnActions.h"

#include "common/Saturating.h"
#include "common/events/EventManager.h"
#include "net/ServerLinks.h"
#include "proto/Hand.h"
#include "state/DataManager.h"
#include "table/actions/Betting.h"

namespace {

PlayerData* self() {
    return clientState().getSelfPlayer();
}

void passTurn() {
    // The state changes before the event is posted, so listeners find the new active seat.
    clientState().getGameData()->passTurn();
    postEvent(Event::ActiveSeatChanged);
}

/// For an action that the seats show at once.
void announceAndPassTurn() {
    clientState().getGameData()->passTurn();
    postEvent(Event::ActionTaken);
    postEvent(Event::ActiveSeatChanged);
}

void requestFold(PlayerData& player, bool timedOut) {
    Proto::stFoldC fold;
    fold.timedOut = timedOut;
    SendRoomServerData(fold);
    player.status = PlayerStatus::Folded;
}

void requestCheck(bool timedOut) {
    Proto::stCheckC check;
    check.timedOut = timedOut;
    SendRoomServerData(check);
}

void requestRaise(Chips amount) {
    Proto::stRaiseC raise;
    raise.amount = amount;
    SendRoomServerData(raise);
}

void requestAllIn(PlayerData& player) {
    SendRoomServerData(Proto::stAllInC());
    player.status = PlayerStatus::AllIn;
}

}  // namespace

void TurnActions::onFold() {
    if (!self()) return;
    requestFold(*self(), false);
    announceAndPassTurn();
}

void TurnActions::OnSendCheckOrFold(bool timedOut) {
    if (!self()) return;
    // At an all-in table this folds even when nothing is owed, because a plain check is not sent
    // there.
    if (Betting::amountToCall(*self()) > 0 || Betting::isAllInTable()) {
        requestFold(*self(), timedOut);
    } else {
        requestCheck(timedOut);
    }
    announceAndPassTurn();
}

void TurnActions::OnSendAlwaysCall() {
    if (!self()) return;
    const Chips call = Betting::amountToCall(*self());
    if (Betting::isAllInTable()) {
        SendRoomServerData(Proto::stAllInC());
    } else if (call == 0) {
        requestCheck(false);
    } else if (Betting::stackOf(*self()) > call) {
        SendRoomServerData(Proto::stCallC());
    } else {
        requestAllIn(*self());
    }
    passTurn();
}

void TurnActions::raiseBy(Chips amount) {
    if (!self()) return;
    if (amount < Betting::stackOf(*self())) {
        requestRaise(amount);
    } else {
        requestAllIn(*self());
    }
    announceAndPassTurn();
}

void TurnActions::sendRaise(Chips amount) {
    if (!self()) return;
    requestRaise(amount);
    passTurn();
}

void TurnActions::goAllIn() {
    if (!self()) return;
    requestAllIn(*self());
    passTurn();
}

void TurnActions::OnSendAllIn() {
    if (!self()) return;
    // If the richest opponent can reach 800 and the player has already bet 100, this adds 700. A
    // stack of 1,000 makes that an ordinary raise; a stack of 600 makes it an all-in.
    raiseBy(saturating::minus(Betting::richestOpponent(*self(), Betting::reachOf), self()->chipInTurn));
}
