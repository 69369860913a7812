// The jackpot's recent winners, each with the five cards of the hand that won, oldest first.
#pragma once

#include <vector>

#include "proto/TableExtras.h"

namespace standin {

/// As many winners as asked, from the regulars in turn.
std::vector<Proto::tBonusList> jackpotWinners(int count = 30);

}  // namespace standin
