// The amounts that a player's choices depend on, read from the hand in progress.
#pragma once

#include <span>
#include <vector>

#include "state/table/PlayerData.h"

namespace Betting {

/// What the player can still put in.
Chips stackOf(const PlayerData& player);
/// The most that the player's bet of this round can become.
Chips reachOf(const PlayerData& player);
/// Never less than 0.
Chips amountToCall(const PlayerData& player);
/// Whether the smallest raise leaves the player with chips.
bool canRaise(const PlayerData& player);
/// The largest `measure` among the others who can still act; 0 without any.
Chips richestOpponent(const PlayerData& player, Chips (*measure)(const PlayerData&));
/// All pots and the bets of this round.
Chips chipsOnTable();
bool isAllInTable();

/// What a raise may add, from the least to all that the richest opponent can match. The steps grow by doubling.
std::vector<Chips> raiseLadder(const PlayerData& player);
/// The stop nearest to `amount`, the upper one of two as near. The ladder must have a stop.
Chips nearestStop(std::span<const Chips> ladder, Chips amount);

}  // namespace Betting
