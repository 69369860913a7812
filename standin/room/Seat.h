// One place at a table and whoever has taken it.
#pragma once

#include <optional>

#include "standin/dealer/Opponent.h"
#include "standin/world/Person.h"

namespace standin {

struct Seat {
    const Person* person = nullptr;
    std::optional<Opponent> opponent;  ///< Absent for the player.
    Chips stack = 0;                   ///< During a hand, what it was before the blinds.
    bool isDealtIn = false;

    /// The rest is the player's alone.
    Chips buyIn = 0;  ///< What a top-up fills the stack up to.
    bool wantsTopUp = false;
    bool topsUpAlways = false;
    int timeOutsInARow = 0;
    int handsOnAutoPlay = 0;

    bool isPlayer() const { return person && !opponent; }
    bool isOnAutoPlay() const { return timeOutsInARow >= 2; }
};

}  // namespace standin
