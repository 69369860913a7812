// What the handlers of seats and hands share.
#pragma once

#include "state/DataManager.h"

namespace handlers {

inline GameData& game() {
    return *clientState().getGameData();
}

/// Calls `visit` with each player within the room's capacity and the index of that seat in a message's arrays.
template <class Visit>
void forEachSeat(Visit visit) {
    for (auto& player : clientState().getPlayerList()) {
        if (player.seatID <= clientState().roomInfo().capacity) visit(player, player.seatID - 1);
    }
}

/// Nobody acts until the server names the next seat.
void endTurn();

/// 0 for a number that no table has.
int seatOrNone(int seat);

/// These stop at the ends of the range, whatever amounts a server sends.
Chips plus(Chips a, Chips b);
Chips minus(Chips a, Chips b);

/// At an all-in table a raise is the player's whole stack. With `alsoCall`, so is a call.
void applyAllInRule(bool alsoCall);

}  // namespace handlers
