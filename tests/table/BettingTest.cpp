// The raise ladder, and the buy-in of a player who does not choose one.
#include "table/actions/Betting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "state/table/Seating.h"

namespace {

// No rules are added for this room, unlike the two below.
constexpr Proto::RoomID kPlainRoom = 1;
constexpr Proto::RoomID kBloodRoom = 2;
constexpr Proto::RoomID kAllInRoom = 3;

class TableAmounts : public testing::Test {
protected:
    TableAmounts() {
        auto* rules = TableDataManager::getIntance();
        rules->addData({.firstRoomID = kBloodRoom, .lastRoomID = kBloodRoom, .blood = true});
        rules->addData({.firstRoomID = kAllInRoom, .lastRoomID = kAllInRoom, .allIn = true});
        room.capacity = 9;
    }

    // Seat 1 holds the own stack and seat 2 the opponent's. Seat 3 has folded with a million
    // chips, which must not raise the limit: with 9000 against 1800 the ladder still ends at 1800.
    std::vector<Chips> ladder(Chips toCall, Chips minRaise, Chips own, Chips other) {
        state.getGameData()->turnMaxChip = toCall;
        state.getGameData()->minRaise = minRaise;
        state.addPlayer({.chips = other, .seatID = 2, .status = PlayerStatus::Playing});
        state.addPlayer({.chips = 1'000'000, .seatID = 3, .status = PlayerStatus::Folded});
        return Betting::raiseLadder(*state.addPlayer({.chips = own, .seatID = 1, .status = PlayerStatus::Playing}));
    }

    DataManager& state = clientState();
    Proto::stRoomInfo& room = state.roomInfo();
};

TEST_F(TableAmounts, TheLadderRunsFromTheSmallestRaiseToWhatCanBeMatched) {
    // With 200 to call and a smallest raise of 200 the first stop is 400, and the gaps grow from
    // 200 to 400 to 800 until the smaller stack cuts the last one short. The blood room starts at
    // 200 itself. An opponent with 300 cannot match 400, which leaves 300 as the one stop; with
    // 200 he cannot match any raise, and the ladder is empty.
    const struct {
        Proto::RoomID room;
        Chips minRaise, own, other;
        std::vector<Chips> stops;
    } cases[]{
        {kPlainRoom, 200, 2000, 9000, {400, 600, 800, 1200, 1600, 2000}},
        {kPlainRoom, 200, 9000, 1800, {400, 600, 800, 1200, 1600, 1800}},
        {kPlainRoom, 200, 4000, 9000, {400, 600, 800, 1200, 1600, 2000, 2800, 3600, 4000}},
        {kBloodRoom, 200, 1000, 9000, {200, 400, 600, 1000}},
        {kPlainRoom, 0, 1000, 9000, {200, 1000}},
        {kPlainRoom, 200, 9000, 300, {300}},
        {kPlainRoom, 200, 9000, 200, {}},
    };
    for (const auto& each : cases) {
        room.roomID = each.room;
        EXPECT_EQ(ladder(200, each.minRaise, each.own, each.other), each.stops);
    }
}

// Fixed steps of 1 would never get to the largest amount, so the gaps have to grow. A sum that
// wrapped round near the limit would break the sorting or miss the last stop.
TEST_F(TableAmounts, TheLadderEndsAtTheLargestStacks) {
    constexpr Chips kMost = std::numeric_limits<Chips>::max();
    const auto stops = ladder(1, 1, kMost, kMost);
    EXPECT_LT(stops.size(), 200u);
    EXPECT_TRUE(std::ranges::is_sorted(stops));
    EXPECT_EQ(stops.back(), kMost);
}

// Half way between 400 and 600 is 500, which goes up while 499 goes down. Amounts outside the
// ladder take its nearer end: 0 gives 400 and 5000 gives 1000.
TEST_F(TableAmounts, AnAmountSnapsToTheNearestStopAndUpwardsFromHalfWay) {
    const Chips stops[]{400, 600, 1000};
    const std::pair<Chips, Chips> cases[]{{0, 400}, {499, 400}, {500, 600}, {600, 600}, {799, 600}, {5000, 1000}};
    for (const auto& [amount, stop] : cases) EXPECT_EQ(Betting::nearestStop(stops, amount), stop) << amount;
}

// A full purse buys in for 100 big blinds, 100 * 100 = 10,000, and a purse of 3000 goes in whole.
// The all-in room takes the room's maximum of 200,000. In room 9,000,050 a purse of 60,000 buys in
// for 50,000, but 49,999 falls back to 10,000.
TEST_F(TableAmounts, TheDefaultBuyInFollowsThePurseAndTheKindOfRoom) {
    room.bigBlind = 100;
    room.minChip = 2000;
    room.maxChip = 200'000;
    room.capacity = 2;
    const struct {
        Proto::RoomID room;
        Chips purse, buyIn;
    } cases[]{{kPlainRoom, 1'000'000, 10'000},
              {kPlainRoom, 3000, 3000},
              {kAllInRoom, 1'000'000, 200'000},
              {9'000'050, 60'000, 50'000},
              {9'000'050, 49'999, 10'000}};
    for (const auto& each : cases) {
        room.roomID = each.room;
        state.role().chips = each.purse;
        EXPECT_EQ(Seating::defaultBuyIn(1), each.buyIn);
    }
}

}  // namespace
