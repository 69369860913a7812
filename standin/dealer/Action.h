// What a player does in his turn.
#pragma once

#include <string_view>
#include <vector>

#include "standin/dealer/Seats.h"

namespace standin {

struct Action {
    enum Kind { Fold, Check, Call, Raise, AllIn };

    Kind kind = Fold;
    Chips amount = 0;  ///< Of a raise: the chips it adds to the player's bet, the call included.

    bool operator==(const Action&) const = default;
};

/// "call, raise 300, check, all-in, fold". Logs an error for anything else.
std::vector<Action> parseActions(std::string_view text);

}  // namespace standin
