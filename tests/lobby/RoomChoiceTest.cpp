/*
 * Checks which rooms a lobby page shows, in what order, and which buy-ins and tags a room gets.
 * The page tests build a map with listOf(), pass it with a filter to one of the RoomPages
 * functions and compare the ids in page order, or the outcome when no room is left. Special kinds
 * of table are known only through the rules in the shared TableDataManager, so a test adds these
 * before it asks for a page or for tags.
 */
#include <gmock/gmock.h>

#include "lobby/RoomTerms.h"
#include "lobby/hall/RoomPages.h"
#include "state/rooms/TableDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Each room is its id, seats, players and small blind.
CRoomListData::RoomMap listOf(std::initializer_list<Proto::tRoomBase> rooms) {
    CRoomListData::RoomMap listed;
    // Keyed by room id, so a repeated id would replace the earlier room.
    for (const Proto::tRoomBase& room : rooms) listed[+room.roomID] = room;
    return listed;
}

// Keeps the order of the page, since the order is part of what the tests compare.
std::vector<int> idsOf(const RoomPages& pages) {
    std::vector<int> ids;
    for (const Proto::tRoomBase& room : pages.rooms) ids.push_back(room.roomID);
    return ids;
}

}  // namespace

TEST(RoomPages, TablesShowTheFullestFirstAndOnlyAFewEmptyOnes) {
    TableDataManager::getIntance()->addData({.firstRoomID = 20, .lastRoomID = 21, .allIn = true});
    const auto listed = listOf({{1, 9, 0, 10},
                                {2, 9, 0, 10},
                                {3, 9, 0, 10},
                                {4, 6, 0, 10},
                                {5, 6, 0, 10},
                                {6, 9, 2, 10},
                                {7, 6, 6, 10},
                                {8, 5, 3, 10},
                                {9, 9, 4, 50},
                                {20, 9, 0, 10},
                                {21, 9, 0, 10}});

    // Occupied rooms lead: 7 with six players, then 6 with two. Of the empty ones there follow one
    // all-in room (20), two with nine seats (1, 2) and one with six (4), while 21, 3 and 5 are
    // over the limit. Room 8 is left out despite its three players; it has five seats.
    EXPECT_THAT(idsOf(RoomPages::forTables(listed, {.smallBlind = 10})), ElementsAre(7, 6, 20, 1, 2, 4));
    // Room 7 is full with 6 of 6 and drops out. With only six-seat rooms asked for, both empty
    // ones appear instead of one.
    EXPECT_THAT(idsOf(RoomPages::forTables(listed, {.capacity = 6, .hideFull = true, .smallBlind = 10})),
                ElementsAre(4, 5));
    EXPECT_THAT(idsOf(RoomPages::forTables(listed, {.hideEmpty = true, .smallBlind = 10})), ElementsAre(7, 6));
    // The two empty results differ: blind 50 has room 9, which the six-seat filter removes,
    // whereas blind 25 has no room at all.
    EXPECT_EQ(RoomPages::forTables(listed, {.capacity = 6, .smallBlind = 50}).outcome,
              RoomPages::Outcome::FilteredAway);
    EXPECT_EQ(RoomPages::forTables(listed, {.smallBlind = 25}).outcome, RoomPages::Outcome::NoneListed);
}

TEST(RoomPages, TheListLimitsTheEmptyRoomsOfEveryBlindHoweverManyThereAre) {
    // Gives blind 2 a fifth empty room, with six seats and a far higher id. The total below stays
    // at two rooms for each blind.
    CRoomListData::RoomMap listed = listOf({{9'000'001, 6, 0, 2}});
    std::vector<std::uint32_t> blinds;
    for (std::uint32_t blind = 1; blind <= 15; ++blind) {
        blinds.push_back(blind);
        for (std::uint32_t id = 10 * blind; id < 10 * blind + 4; ++id) listed[id] = {id, 9, 0, blind};
    }

    // The filter names blind 1, yet rooms of the other blinds in the list come too: 15 blinds with
    // two of their four empty rooms make 30.
    const auto ids = idsOf(RoomPages::forList(listed, {.smallBlind = 1}, blinds));
    ASSERT_EQ(ids.size(), 30u);
    EXPECT_THAT(std::vector(ids.end() - 4, ids.end()), ElementsAre(140, 141, 150, 151));
}

TEST(RoomPages, TheListAddsOneEmptyRoomOfEachSpecialKindBeyondTheLimit) {
    TableDataManager::getIntance()->addData({.firstRoomID = 20, .lastRoomID = 21, .allIn = true});
    TableDataManager::getIntance()->addData({.firstRoomID = 22, .lastRoomID = 22, .hasPreChip = true});
    const auto listed = listOf(
        {{1, 9, 0, 50}, {2, 9, 0, 50}, {3, 9, 0, 50}, {4, 9, 1, 10}, {20, 9, 0, 50}, {21, 9, 0, 50}, {22, 9, 0, 50}});
    const std::uint32_t blinds[] = {10, 50};

    // Room 4 has a player. Rooms 1 and 2 use up the ordinary limit, then 20 stands for the all-in
    // pair and 22 for the pre-chip kind; 3 and 21 are left out.
    EXPECT_THAT(idsOf(RoomPages::forList(listed, {.smallBlind = 10}, blinds)), ElementsAre(4, 1, 2, 20, 22));
}

TEST(RoomPages, TheCityShowsEveryRoomOfTheBlindInTheOrderOfTheIds) {
    const auto listed =
        listOf({{1, 9, 0, 10}, {2, 9, 0, 10}, {3, 9, 0, 10}, {4, 6, 2, 10}, {5, 9, 7, 10}, {6, 6, 2, 50}});

    // No limit on empty rooms and no sorting by players: room 5 comes last despite its seven. Room
    // 4 fails on its six seats.
    EXPECT_THAT(idsOf(RoomPages::forCity(listed, {.capacity = 9, .smallBlind = 10})), ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(RoomPages::forCity(listed, {.capacity = 9, .smallBlind = 50}).outcome, RoomPages::Outcome::FilteredAway);
}

TEST(RoomTerms, BuyInsDoNotWrap) {
    // The limits are 80 and 400 small blinds, and both results are beyond 32 bits.
    EXPECT_EQ(RoomTerms::carryOf({1, 9, 0, 100'000'000}), (RoomTerms::Carry{8'000'000'000, 40'000'000'000}));
    // The product does not fit in 64 bits and stops at the largest signed value.
    EXPECT_EQ(RoomTerms::bigBlinds(UINT32_MAX, UINT64_MAX), INT64_MAX);
}

TEST(RoomTerms, ATableHasAtMostTwoTags) {
    TableDataManager* rules = TableDataManager::getIntance();
    rules->addData({.firstRoomID = 1, .lastRoomID = 1, .allIn = true, .blood = true});
    rules->addData({.firstRoomID = 2, .lastRoomID = 2, .allIn = true, .hasPreChip = true, .capacity = 2});
    rules->addData({.firstRoomID = 3, .lastRoomID = 3, .hasPreChip = true, .capacity = 2});

    // Blood takes the place of the all-in tag and brings Bixia_tip.png even without hasPreChip.
    EXPECT_THAT(RoomTerms::tagsOf(1), ElementsAre("geneal4_bloodIcon.png", "Bixia_tip.png"));
    // Three rules apply here, and the tag for two seats is the one that gives way.
    EXPECT_THAT(RoomTerms::tagsOf(2), ElementsAre("Allin_tip.png", "Bixia_tip.png"));
    EXPECT_THAT(RoomTerms::tagsOf(3), ElementsAre("Bixia_tip.png", "Dantiao_tip.png"));
    EXPECT_THAT(RoomTerms::tagsOf(4), IsEmpty());
}
