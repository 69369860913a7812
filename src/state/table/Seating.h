// Where, and with how much, a player sits down who has not chosen for themselves.
#pragma once

#include "state/table/GameData.h"

namespace Seating {

/// Whether the current room has that seat, and nobody in it.
bool isFree(int seat);
/// 0 at a full table.
int lowestFreeSeat();
bool isHeadsUpPasswordRoom();
/// `configuredType` picks the application's buy-in setting.
Chips defaultBuyIn(int configuredType);

}  // namespace Seating
