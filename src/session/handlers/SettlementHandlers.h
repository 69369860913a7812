// The end of a hand: the stacks, the winners of each pot, and the hand's review.
#pragma once

#include "proto/Hand.h"

namespace handlers {

void onstBeforeOpenCard(const Proto::stSeatFees& fees);
void OnOpenCardEnd(const Proto::ListView<Proto::stOpenCard>& showdown);
void OnDirectWinEnd(const Proto::stDirectWin& win);

}  // namespace handlers
