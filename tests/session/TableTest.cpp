/*
 * Plays messages of the room server at a table and checks seats, bets, pots and the requests the
 * client sends by itself. A snapshot rebuilds a running hand, startHand begins a fresh one, and
 * the short action messages move it on. Most of those carry no amount, so the client works out
 * calls, all-ins and the minimum raise from what it already holds, and the numbers in the tests
 * follow that sum from step to step. Player seats count from 1, and 0 means no seat, while arrays
 * such as pools and seatChips count from 0.
 */
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "session/CCommandHandle.h"
#include "state/rooms/TableDataManager.h"
#include "support/CountedNew.h"
#include "support/SessionStage.h"

namespace {

using namespace testing;

// Larger than 4'294'967'296, so a value squeezed through 32 bits would come back as 1'705'032'704.
constexpr Chips kBeyond32Bits = 6'000'000'000;

struct Seated {
    int seat;
    int charId;
    Chips chips = 1'000;
    int status = 2;
};

// 116 bytes for the table, with the number of players in the last of them, and then 126 bytes for
// each player. The second player therefore starts at 242. The two leading bytes that Wire writes
// into an entry are overwritten by the character id.
Wire snapshot(std::vector<Seated> players) {
    auto message = Wire(3, 14, 116).u8(115, players.size());
    for (const auto& [seat, charId, chips, status] : players) {
        auto entry = Wire(0, 0, 126).u32(0, charId).u8(4, seat).u64(5, chips).u8(29, status);
        message.append(entry.text(79, fmt::format("p{}", seat)));
    }
    return message;
}

// The actions share the seat at offset 14. With the default size there is no room for an amount
// behind it.
Wire action(int function, int seat, int size = 15) {
    return Wire(3, function, size).u8(14, seat);
}

// The amount is what the player adds now, not the total of the round, and is 32 bits wide.
Wire raise(int seat, int amount) {
    return action(24, seat, 19).u32(15, amount);
}

class Table : public SessionStage {
protected:
    Table() { logIn(); }

    /// The player at seat 1 has the button, seats 2 and 3 post the blinds.
    void startHand(Chips stack = 1'000, Chips smallBlind = 50) {
        enterRoom(1, 1, 3);
        fromRoom(snapshot({{1, kOwnId}, {2, 2}, {3, 3}}));
        // One 64-bit field per seat: the bets start at 31 and the stacks at 103, so seat 2 has its
        // blind at 39 and its chips at 111. The stacks still include the blinds.
        auto start = Wire(3, 17, 219).u16(15, 1).u16(17, 1).u16(19, 2).u16(21, 3).u64(23, 2 * smallBlind);
        start.u64(39, smallBlind).u64(47, 2 * smallBlind).u64(103, stack).u64(111, stack).u64(119, stack);
        // Cleared just before the start message, so the recorder holds this message alone when a
        // test looks at it.
        events.clear();
        fromRoom(start.u8(175, 0x31).u8(176, 0x3D).u64(181, smallBlind).u32(189, 45).u8(218, 2));
    }

    std::vector<int> eventsOf(const Wire& message) {
        events.clear();
        fromRoom(message);
        return takeEventIds();
    }

    // What the player put in last, in this betting round and in the whole hand.
    auto bets(int seat) {
        const auto& player = *state.getPlayer(seat);
        return std::array{player.lastBet, player.chipInTurn, player.chipInGame};
    }

    // Bound once, when the fixture is built. The tests keep using it after enterRoom, so entering
    // a room has to reset this object and not replace it.
    GameData& game = *state.getGameData();
};

TEST_F(Table, TheSnapshotRebuildsTheHandAndTheSeats) {
    enterRoom();
    // Seat 10 lies beyond the table, so its player must not appear in the list. The raw states 1,
    // 7, 3 and 0 come back as folded, playing, all-in and waiting.
    auto table = snapshot({{2, 20, 500, 1}, {4, kOwnId, kBeyond32Bits, 7}, {5, 50, 0, 3}, {6, 60, 9, 0}, {10, 70}});
    table.u8(10, 3).u8(11, 4).u8(12, 9).u64(13, 300).u8(21, 5).u8(22, 6).text(23, "\x01\x12\x23\x34");
    // The pots are 64 bits each from offset 43, so 107 is the ninth. The cards at 41 are the
    // player's own, and nobody else gets any from the snapshot.
    table.text(41, "\x0A\x0B").u64(43, 800).u64(107, 90).u64(116 + 13, 30).u64(116 + 21, 130).u32(116 + 118, 99);
    // The platform id fills all its 49 bytes without a final zero. Reading must stop at the
    // field's end and not run on into the name at offset 79.
    table.text(116 + 30, std::string(49, 'i')).text(116 + 79, "\xB5\xC2").u8(116 + 112, 1);
    EXPECT_THAT(eventsOf(table), ElementsAre(12, 21, 27));

    EXPECT_EQ(game.gameStep, GameStep::Turn);
    EXPECT_THAT((std::array{game.dealerSeatID, game.curSeatID, game.turnTimeLeft, game.smallBlindSeatID}),
                ElementsAre(0, 4, 9, 5));
    EXPECT_THAT((std::array{game.turnMaxChip, game.minRaise, game.pools[0].chip, game.pools[8].chip}),
                ElementsAre(300, 100, 800, 90));
    using enum PlayerStatus;
    const auto has = [](PlayerStatus status) { return Field(&PlayerData::status, status); };
    EXPECT_THAT(state.getPlayerList(), ElementsAre(has(Folded), has(Playing), has(AllIn), has(Waiting)));
    const auto& other = *state.getPlayer(2);
    EXPECT_EQ(std::tuple(other.nickName, other.platformID, other.sex, other.cardBackExpire, other.handCards),
              std::tuple("德", std::string(49, 'i'), 1, 99u, HoleCards{}));
    EXPECT_THAT(bets(2), ElementsAre(0, 30, 130));
    EXPECT_EQ(state.getSelfPlayer()->chips, kBeyond32Bits);
    EXPECT_THAT(state.getSelfPlayer()->handCards, ElementsAre(0x0A, 0x0B));
    // The player already has a seat here, so no request for one may go out.
    EXPECT_THAT(roomServer.takeMessages(), IsEmpty());
}

TEST_F(Table, AWatcherIsSeatedAutomatically) {
    TableDataManager::getIntance()->addData({.firstRoomID = 7, .lastRoomID = 7, .allIn = true});
    const struct {
        const char* why;
        int roomId, type, capacity, chips, invitedSeat, seat, buyIn;
    } cases[] = {
        {"a hundred big blinds", 1, 1, 9, 100'000, 0, 2, 10'000},
        {"all the chips", 1, 1, 9, 5'000, 0, 2, 5'000},
        {"the invited seat", 1, 1, 9, 100'000, 6, 6, 10'000},
        {"the invited seat is taken", 1, 1, 9, 100'000, 1, 2, 10'000},
        {"an all-in table", 7, 1, 9, 100'000, 0, 2, 20'000},
        {"a password room for two", 9'000'001, 6, 2, 60'000, 0, 2, 50'000},
        {"too little for that", 9'000'001, 6, 2, 40'000, 0, 2, 10'000},
        {"too few chips", 1, 1, 9, 3'999, 0, 0, 0},
        {"a tournament", 1, 7, 9, 100'000, 0, 0, 0},
        {"a full table", 1, 1, 1, 100'000, 0, 0, 0},
    };
    for (const auto& row : cases) {
        enterRoom(row.roomId, row.type, row.capacity);
        state.role().chips = row.chips;
        // Set in every row, 0 included, so an invitation cannot reach into the next case.
        game.pendingSeatID = row.invitedSeat;
        fromRoom(snapshot({{1, 10}}));
        // Stays empty for the rows with seat 0, which then demand that nothing is sent.
        std::vector<Wire> wanted;
        if (row.seat) wanted.push_back(action(16, row.seat, 24).u64(15, row.buyIn).u8(23, 1));
        EXPECT_EQ(roomServer.takeMessages(), wanted) << row.why;
    }
}

TEST_F(Table, AListedPlayerOnASeatBeyondTheTableIsNotSeatedAgain) {
    // Seats run from 1 to 9. The player is not placed on such a number, but being listed is enough
    // to keep the client from asking for another seat.
    for (const int seat : {0, 10, 255}) {
        enterRoom();
        state.role().chips = 100'000;
        fromRoom(snapshot({{1, 10}, {seat, kOwnId}}));
        EXPECT_THAT(roomServer.takeMessages(), IsEmpty()) << "seat " << seat;
        EXPECT_EQ(state.getSelfSeat(), 0);
    }
}

TEST_F(Table, APlayerWhoWasJustSentBackIsNotSeated) {
    enterRoom();
    // The order back to the room suppresses the automatic seat once. The first snapshot uses that
    // up, and the second asks for a seat as usual.
    fromLogin(withRoomServer(Wire(2, 20, 41).u32(6, 1).u8(10, 1), 19));
    roomServer.takeBytes();
    fromRoom(snapshot({}));
    EXPECT_THAT(roomServer.takeMessages(), IsEmpty());
    fromRoom(snapshot({}));
    EXPECT_THAT(roomServer.takeMessages(), SizeIs(1));
}

TEST_F(Table, SittingDownAndStandingUp) {
    enterRoom();
    // A standing bet is sent again with its own flag; a withdrawn one is not, whatever its flag says.
    state.guessHand = {.bought = true, .autoContinue = false, .multiplier = 5};
    const auto sit = action(18, 3, 127).u32(6, kOwnId).u64(15, 700).u64(23, 4'300).text(80, "tom");
    // A copy of the message moved to seat 10, which does not exist, changes nothing and raises no
    // event.
    EXPECT_THAT(eventsOf(Wire(sit).u8(14, 10)), IsEmpty());
    EXPECT_THAT(eventsOf(sit), ElementsAre(35, 7));
    EXPECT_EQ(std::tuple(state.getSelfSeat(), state.getPlayer(3)->chips, +state.role().chips),
              std::tuple(3, 700, 4'300));
    EXPECT_THAT(roomServer.takeMessages(), ElementsAre(Wire(3, 104, 18).u16(15, 5).u8(17, 0)));

    // Nobody sits on seat 4, so the chips have no one to go to. The same message for seat 3
    // updates both the stack and the chips kept outside the table.
    EXPECT_THAT(eventsOf(action(38, 4, 31)), IsEmpty());
    EXPECT_THAT(eventsOf(action(38, 3, 31).u64(15, 900).u64(23, 4'100)), ElementsAre(35, 22));
    EXPECT_EQ(std::tuple(state.getPlayer(3)->chips, +state.role().chips), std::tuple(900, 4'100));

    // The count claims 200 entries, but only one whole entry of 8 bytes is there. It is read, and
    // the rest is ignored.
    fromRoom(Wire(3, 15, 19).u8(6, 200).u32(7, kOwnId).u32(11, 66));
    EXPECT_EQ(state.getUserBuyGold(kOwnId), 66u);
    const auto standUpBroke = action(19, 3, 25).u32(6, kOwnId).u8(16, 1).u64(17, 12);
    EXPECT_THAT(eventsOf(standUpBroke), ElementsAre(35, 6));
    EXPECT_EQ(std::tuple(state.getSelfSeat(), +state.role().chips, state.getUserBuyGold(kOwnId)),
              std::tuple(0, 12, 0u));
    // With relief left, standing up without enough chips raises event 4 as well, between the two
    // seen before.
    state.reliefLeft = 1;
    EXPECT_THAT(eventsOf(standUpBroke), ElementsAre(35, 4, 6));
}

TEST_F(Table, WhatLeavingMeansDependsOnTheKindOfTable) {
    const auto leave = action(11, 1).u32(6, kOwnId);
    // At a table of type 8 the player's own departure is ignored, though another player's is
    // shown.
    enterRoom(1, 8);
    EXPECT_THAT(eventsOf(action(11, 2).u32(6, 2)), ElementsAre(6));
    EXPECT_THAT(eventsOf(leave), IsEmpty());
    EXPECT_EQ(currentScene(), SceneType::Table);

    enterRoom(1, 1);
    EXPECT_THAT(eventsOf(leave), ElementsAre(121));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("leave", "ready"));
    EXPECT_EQ(currentScene(), SceneType::Loading);
    EXPECT_FALSE(isRoomServerConnected());

    // In a tournament of type 7 the link stays open. The departure is noted in matchRoomLeft and
    // the event is raised.
    enterRoom(1, 7);
    EXPECT_THAT(eventsOf(leave), ElementsAre(121));
    EXPECT_TRUE(isRoomServerConnected() && state.matchRoomLeft);
}

TEST_F(Table, AHandFromTheBlindsToTheShowdown) {
    startHand(1'000, 100);
    EXPECT_THAT(takeEventIds(), ElementsAre(23, 26, 24, 43, 136));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("blind countdown 45"));
    EXPECT_EQ(std::tuple(game.minRaise, game.turnMaxChip, +state.roomInfo().bigBlind), std::tuple(100, 200, 200u));
    EXPECT_THAT(bets(3), ElementsAre(200, 200, 200));
    EXPECT_THAT(state.getPlayer(1)->handCards, ElementsAre(0x31, 0x3D));

    EXPECT_THAT(eventsOf(raise(1, 500)), ElementsAre(24, 27, 20, 14));
    // Raising from 200 to 500 makes the next minimum raise 300, the size of this step.
    EXPECT_EQ(std::tuple(game.minRaise, game.turnMaxChip, game.curSeatID), std::tuple(300, 500, 0));
    EXPECT_THAT(eventsOf(action(26, 2, 23).u64(15, 500)), ElementsAre(27));
    EXPECT_EQ(std::tuple(game.curSeatID, game.turnTimeLeft), std::tuple(2, 15));
    EXPECT_THAT(eventsOf(action(25, 2)), ElementsAre(24, 27, 20, 19));
    // Seat 2 had 100 in as the small blind, so going all in adds 900 and makes 1'000. The step
    // from 500 to 1'000 sets the new minimum of 500.
    EXPECT_THAT(bets(2), ElementsAre(900, 1'000, 1'000));
    EXPECT_EQ(std::tuple(game.minRaise, game.turnMaxChip), std::tuple(500, 1'000));
    EXPECT_THAT(eventsOf(action(22, 3)), ElementsAre(27, 20, 18));
    // The message is a plain call, but seat 1 has just the 500 left that it takes, so the player
    // counts as all-in.
    EXPECT_THAT(eventsOf(action(21, 1)), ElementsAre(24, 27, 20, 16));
    EXPECT_EQ(std::tuple(state.getPlayer(1)->status, state.getPlayer(3)->status),
              std::tuple(PlayerStatus::AllIn, PlayerStatus::Folded));
    // There is no seat 8 at this table. The message must pass without a player to change.
    EXPECT_THAT(eventsOf(action(23, 8)), ElementsAre(27, 20, 17));

    // The bets were 1'000, 1'000 and 200. The main pot takes 3 × 200 = 600 and the side pot 2 ×
    // 800 = 1'600. The minimum raise falls back to the big blind.
    EXPECT_THAT(eventsOf(Wire(3, 30, 112).u8(15, 12).u64(16, 600).u64(24, 1'600)), ElementsAre(28));
    EXPECT_EQ(std::tuple(game.minRaise, game.pools[1].chip), std::tuple(200, 1'600));
    // Three cards and then the seat to act, 2. A new round starts with nothing to call.
    EXPECT_THAT(eventsOf(Wire(3, 31, 19).text(15, "\x01\x02\x03\x02")), ElementsAre(29));
    EXPECT_EQ(std::tuple(game.curSeatID, game.turnMaxChip), std::tuple(2, 0));
    EXPECT_THAT(eventsOf(Wire(3, 32, 17).u8(15, 4)), ElementsAre(30));
    EXPECT_THAT(eventsOf(Wire(3, 33, 17).u8(15, 5)), ElementsAre(31));
    EXPECT_THAT(game.publicCards, ElementsAre(1, 2, 3, 4, 5));

    // The 64-bit values start at 15, so offset 23 is the second of them, the one getTaxBySeatId(1)
    // returns.
    fromRoom(Wire(3, 29, 87).u64(23, 8));
    // Per-seat fields again put seat 2 second: its cards at 17, its hand type and best five at 39
    // and its final chips at 95. Pots of 144 bytes start at 160, the winnings per seat first and
    // the shares paid in 72 bytes later.
    auto showdown = Wire(3, 34, 160 + 4 * 144).text(17, "\x16\x17").text(39, "\x05\x03\x04\x05\x16\x17");
    showdown.u64(95, 2'200).u8(159, 4).u64(160 + 8, 600).u64(160 + 80, 200).u64(304 + 8, 1'600).u64(304 + 80, 800);
    EXPECT_THAT(eventsOf(showdown.u64(160 + 3 * 144, 1)), ElementsAre(32, 27, 180));
    const auto& winner = *state.getPlayer(2);
    EXPECT_EQ(std::tuple(winner.chips, winner.chipInGame, winner.cardType, winner.handCards[1], winner.bestCards[4]),
              std::tuple(2'200, 0, HandType::Straight, 0x17, 0x17));
    EXPECT_THAT(game.pools[1].winSeatIDs, ElementsAre(2));
    EXPECT_THAT(game.pools[3].winSeatIDs, IsEmpty()) << "three seats make no fourth pot";
    EXPECT_EQ(std::tuple(game.gameStep, game.pools[1].seatChips[1], state.getTaxBySeatId(1)),
              std::tuple(GameStep::Over, 800, 8));
    const auto& review = state.getMastOpenCard().back();
    // Seat 2 ends with 2'200 after putting in 1'000, so the review shows a net win of 1'200.
    EXPECT_EQ(std::tuple(review.seats[1].name, review.seats[1].netWin, review.seats[1].rating(), review.rakeType),
              std::tuple("p2", 1'200, "C", 2));
}

TEST_F(Table, TheRakeTypeOfTheHandOutlastsTheRoomRecord) {
    startHand();
    EXPECT_EQ(state.getRoomChouShuiType(), 2);
    // Entering a room replaces the room's record, but the type set by the last hand has to be
    // readable until another hand starts.
    enterRoom();
    EXPECT_EQ(state.getRoomChouShuiType(), 2);
}

TEST_F(Table, ADirectWinPaysTheLastPlayerLeft) {
    startHand();
    fromRoom(Wire(3, 30, 24).u8(15, 1).u64(16, 150));
    // Seat 3 posted 100 and wins the pot of 150: 1'000 - 100 + 150 = 1'050 chips, a net win of 50.
    EXPECT_THAT(eventsOf(action(35, 3, 103).u64(15, 150).u64(23, 100).u64(47, 1'050)), ElementsAre(32, 27, 180));
    EXPECT_THAT(game.pools[0].winSeatIDs, ElementsAre(3));
    EXPECT_THAT(game.pools[1].winSeatIDs, IsEmpty());
    const auto& seat = state.getMastOpenCard().back().seats[2];
    EXPECT_EQ(std::tuple(state.getPlayer(3)->chips, state.lastHandWonDirectly, seat.netWin, seat.rating()),
              std::tuple(1'050, true, 50, "G"));
}

TEST_F(Table, BlindsCallsAndAllInsKeepTheirSixtyFourBits) {
    startHand(4 * kBeyond32Bits, kBeyond32Bits);
    EXPECT_THAT(bets(2), Each(kBeyond32Bits));
    // Neither this message nor the all-in below carries an amount. The client computes both, and
    // every step has to stay in 64 bits.
    fromRoom(action(21, 1));
    EXPECT_THAT(bets(1), Each(2 * kBeyond32Bits));
    fromRoom(action(25, 2));
    EXPECT_THAT(bets(2), ElementsAre(3 * kBeyond32Bits, 4 * kBeyond32Bits, 4 * kBeyond32Bits));
}

TEST_F(Table, ABloodTableDoublesWhatThereIsToCall) {
    TableDataManager::getIntance()->addData({.firstRoomID = 1, .lastRoomID = 1, .blood = true});
    startHand();
    fromRoom(raise(2, 250));
    // The raise adds 250 to the small blind of 50, so 300 are to be called, and the table asks for
    // twice that.
    EXPECT_EQ(game.minRaise, 600);
    fromRoom(raise(1, 900));
    // Seat 1 has 100 left after putting in 900, and the minimum cannot be more than that.
    EXPECT_EQ(game.minRaise, 100);
}

TEST_F(Table, AnAllInTableAsksForTheWholeStack) {
    TableDataManager::getIntance()->addData({.firstRoomID = 1, .lastRoomID = 1, .allIn = true});
    startHand();
    EXPECT_EQ(std::tuple(game.minRaise, game.turnMaxChip), std::tuple(1'000, 1'000));
    fromRoom(raise(1, 300));
    // After 300 of the 1'000 are in, the remaining 700 are the whole stack.
    EXPECT_EQ(game.minRaise, 700);
}

TEST_F(Table, AnActionAllocatesNothingFromTheSocketToItsEvents) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    startHand(1'000'000);
    engine::log::setThreshold(engine::log::Level::Info);
    // The recorder stores each event and would allocate itself, so it is taken off before anything
    // is counted.
    EventManager::sharedEventManager()->removeObserver(&events);
    // This first round is played uncounted, so buffers that grow on first use have their memory
    // before the measurement.
    const Wire round = raise(1, 300).framed().append(action(21, 2).framed()).append(action(26, 3, 23).framed());
    roomServer.write(round);
    driver.step();

    roomServer.write(Wire(round).append(action(23, 3).framed()).append(action(25, 3).framed()));
    // Read after the write, so that building and sending the bytes is left out. stepAll(0) then
    // covers the way from the socket to the events.
    const long before = countedNew::allocations;
    engine::Timers::stepAll(0);
    EXPECT_EQ(countedNew::allocations, before);
    // Shows that the messages really were handled inside the counted step. Otherwise the equal
    // numbers would prove nothing.
    EXPECT_EQ(state.getPlayer(3)->status, PlayerStatus::AllIn);
}

}  // namespace
