/*
 * Works out what a player can stake from the hand held in the shared client state, without
 * changing it. The raise ladder runs from the smallest raise up to what the richest opponent still
 * able to act can match, and the nearest-stop search snaps a wanted amount to it. Sums go through
 * saturating arithmetic, so an extreme amount stays at the end of its range instead of wrapping.
 */
#include "table/actions/Betting.h"

#include <numeric>

#include "common/Saturating.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"

using saturating::minus;
using saturating::plus;

namespace {

const GameData& game() {
    return *clientState().getGameData();
}

constexpr int kStepsOfOneSize = 3;

const TableData* roomRules() {
    return TableDataManager::getIntance()->getTableData(clientState().roomInfo().roomID);
}

Chips smallestRaise(const PlayerData& player) {
    const TableData* rules = roomRules();
    if (rules && rules->blood) return game().minRaise;
    Chips total = plus(game().turnMaxChip, game().minRaise);
    Chips scaled = 0;
    if (total < 0 && rules && !__builtin_mul_overflow(game().turnMaxChip, rules->blindper, &scaled)) {
        total = scaled / 100;
    }
    return minus(total, player.chipInTurn);
}

}  // namespace

// The chips field still includes what the player has put into this hand, so that part comes off.
Chips Betting::stackOf(const PlayerData& player) {
    return minus(player.chips, player.chipInGame);
}

Chips Betting::reachOf(const PlayerData& player) {
    return plus(stackOf(player), player.chipInTurn);
}

Chips Betting::amountToCall(const PlayerData& player) {
    return std::max<Chips>(0, minus(game().turnMaxChip, player.chipInTurn));
}

bool Betting::canRaise(const PlayerData& player) {
    return stackOf(player) > plus(amountToCall(player), game().minRaise);
}

Chips Betting::richestOpponent(const PlayerData& player, Chips (*measure)(const PlayerData&)) {
    Chips richest = 0;
    clientState().forEachSeat([&](const PlayerData& other, int) {
        // The player is told apart by address, so callers must pass the seat's own record and not
        // a copy. Folded and all-in players don't count.
        if (&other != &player && other.status == PlayerStatus::Playing) richest = std::max(richest, measure(other));
    });
    return richest;
}

Chips Betting::chipsOnTable() {
    Chips total = 0;
    for (const auto& pool : game().pools) total = plus(total, pool.chip);
    clientState().forEachSeat([&](const PlayerData& player, int) { total = plus(total, player.chipInTurn); });
    return total;
}

bool Betting::isAllInTable() {
    return TableDataManager::getIntance()->isAllinTable(clientState().roomInfo().roomID);
}

std::vector<Chips> Betting::raiseLadder(const PlayerData& player) {
    const Chips limit = minus(std::min(reachOf(player), richestOpponent(player, reachOf)), player.chipInTurn);
    std::vector<Chips> ladder;
    Chips step = game().minRaise;
    // With a minimum raise of 20, a highest bet of 40, nothing bet yet and a limit of 300, the
    // stops are 60, 80, 100, 140, 180, 220 and then 300.
    for (Chips stop = smallestRaise(player); stop < limit;) {
        ladder.push_back(stop);
        // A step of zero would add the same stop forever.
        if (step <= 0) break;
        if (ladder.size() % kStepsOfOneSize == 0) step = plus(step, step);
        stop = plus(stop, step);
    }
    // With no stop below the limit, the limit is offered only if it beats the highest bet;
    // otherwise the ladder stays empty.
    if (ladder.empty() && minus(game().turnMaxChip, player.chipInTurn) >= limit) return ladder;
    if (ladder.empty()) engine::log::debug("the only raise is the limit of {}", limit);
    ladder.push_back(limit);
    return ladder;
}

Chips Betting::nearestStop(std::span<const Chips> ladder, Chips amount) {
    const auto upper = std::ranges::find_if(ladder, [&](Chips stop) { return stop >= amount; });
    if (upper == ladder.end()) return ladder.back();
    if (upper == ladder.begin()) return *upper;
    const Chips lower = *std::prev(upper);
    // Between stops 100 and 140 the midpoint is 120, so 120 goes up and 119 goes down.
    return amount > lower && amount >= std::midpoint(lower, *upper) ? *upper : lower;
}
