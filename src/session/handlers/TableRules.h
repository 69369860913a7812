// What the handlers of seats and hands share.
#pragma once

#include "common/Saturating.h"
#include "state/DataManager.h"

namespace handlers {

using saturating::minus;
using saturating::plus;

inline GameData& game() {
    return *clientState().getGameData();
}

template <class Visit>
void forEachSeat(Visit visit) {
    clientState().forEachSeat(visit);
}

/// 0 for a number that no table has.
int seatOrNone(int seat);

/// At an all-in table a raise is the player's whole stack. With `alsoCall`, so is a call.
void applyAllInRule(bool alsoCall);

}  // namespace handlers
