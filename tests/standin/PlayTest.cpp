// The client's own handlers against the room server.

#include "net/ServerLinks.h"
#include "proto/Login.h"
#include "proto/TableExtras.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "support/EventRecorder.h"
#include "support/Journey.h"

namespace {

using namespace Proto;
using standin::RoomKind;
using standin::Style;
using testing::ElementsAre;
using Stacks = std::map<int, Chips>;

// Compares two views of one game: clientState() is what the client has made of the messages, and
// table() is what the room server really holds.
class Play : public Journey {
protected:
    static Stacks clientStacks() {
        Stacks stacks;
        for (const PlayerData& player : clientState().getPlayerList()) stacks[player.seatID] = player.chips;
        return stacks;
    }

    void expectClientFollowsBets() {
        for (const PlayerData& player : clientState().getPlayerList()) {
            // Someone who sat down during the hand is in the client's list but has no part in the
            // hand, so there is no bet of his to compare.
            if (!table().seat(player.seatID).isDealtIn) continue;
            EXPECT_EQ(player.chipInGame, table().hand()->player(player.seatID).paid) << "seat " << player.seatID;
        }
        EXPECT_EQ(clientState().getGameData()->turnMaxChip, table().hand()->largestBet());
        EXPECT_EQ(clientState().getGameData()->publicCards, table().hand()->board());
    }

    // Compares both sides at the player's turn, before the request can change anything. It returns
    // without waiting for an answer, so a test that wants to see the effect has to wait or step
    // first.
    void act(const auto& request) {
        waitForOwnTurn();
        expectClientFollowsBets();
        SendRoomServerData(request);
    }

    // The amount is what the player adds to his bet, not the total he raises to.
    static stRaiseC raise(Chips amount) {
        stRaiseC request;
        request.amount = amount;
        return request;
    }

    // Keeps the order of sending and drops messages of other modules. Whoever wants a single hand
    // has to clear the record before it starts.
    std::vector<int> functionsSent() {
        std::vector<int> functions;
        for (const auto& message : servers.room().sent().all()) {
            if (idOf(message).modID == kRoomModule) functions.push_back(idOf(message).funID);
        }
        return functions;
    }

    EventRecorder events;
};

TEST_F(Play, TheClientFollowsAHandWithASidePotToTheShowdown) {
    sitDown({.button = 1,
             .playerCards = "Ks Kd",
             .board = "2c 7d 9h Js 3s",
             .opponents = {{.seat = 2, .stack = 600, .cards = "As Ad", .script = "all-in"},
                           {.seat = 4, .cards = "Qs Qd", .script = "call, raise 400"}}});
    EXPECT_EQ(+clientState().role().chips, 113'456);
    servers.room().sent().clear();

    act(raise(300));
    EXPECT_THAT(clientState().getSelfPlayer()->handCards, testing::ElementsAreArray(standin::parseCards("Ks Kd")));
    act(stCallC());
    act(raise(1000));
    act(stCheckC());
    act(stCheckC());
    waitForSettlement();

    // Before the flop all three pay 600, and the aces of seat 2 win these 1800. On the flop seats
    // 1 and 4 pay another 1000 each, and the kings win that side pot of 2000: 10,000 - 1600 + 2000
    // = 10,400 for seat 1 and 10,000 - 1600 = 8400 for seat 4.
    EXPECT_EQ(table().stacks(), (Stacks{{1, 10'400}, {2, 1800}, {4, 8400}}));
    EXPECT_EQ(clientStacks(), table().stacks());
    EXPECT_THAT(clientState().getGameData()->pools[0].winSeatIDs, ElementsAre(2));
    EXPECT_THAT(clientState().getGameData()->pools[1].winSeatIDs, ElementsAre(1));
    EXPECT_THAT(functionsSent(), ElementsAre(17, 93, 24, 26, 25, 26, 21, 26, 21, 30, 31, 24, 26, 24, 26, 21, 30, 32, 23,
                                             26, 23, 30, 33, 23, 26, 23, 30, 29, 34));

    driver.step(8.5);  // What the payout of two pots takes.
    // The hand stays on the table during the payout, and the next one starts with the button moved
    // on from seat 1 to seat 2.
    EXPECT_FALSE(table().hand());
    waitFor(
        "the next hand", [&] { return table().hand(); }, 2);
    EXPECT_EQ(table().hand()->button(), 2);
}

TEST_F(Play, TheClientStaysInStepAtALivelyTableOfEveryKind) {
    servers.player().chips = 10'000'000;
    logIn();
    for (RoomKind kind : {RoomKind::Plain, RoomKind::HeadsUp, RoomKind::AllIn, RoomKind::Ante, RoomKind::Blood}) {
        const auto rooms = servers.rooms().ofType(ServerRoomType::Junior);
        const standin::Room& room = **std::ranges::find(rooms, kind, &standin::Room::kind);
        SCOPED_TRACE(room.id);
        const TableDataManager* configuration = TableDataManager::getIntance();
        EXPECT_EQ(configuration->isSingled(room.id), kind == RoomKind::HeadsUp);
        EXPECT_EQ(configuration->isAllinTable(room.id), kind == RoomKind::AllIn);
        EXPECT_EQ(configuration->isPreChipTable(room.id), kind == RoomKind::Ante);
        EXPECT_EQ(configuration->isBloodTable(room.id), kind == RoomKind::Blood);

        OnlineEventManager::onRequestEnterRoom("127.0.0.1", servers.room().port(), room.id, enumGameRoomType{});
        // From the second kind on, the player comes from another table. The room's number has to
        // match, or the seat at the old table would end the wait at once.
        waitFor("a seat", [&] { return servers.table() && table().room().id == room.id && table().playerSeat(); });
        for (int hands = 1; hands <= 4; ++hands) {
            // Looks for an exact count, so the loop has to notice each settlement before the next
            // hand is settled too.
            const auto isOver = [&] { return table().handsSettled() == hands; };
            while (!isOver()) {
                waitFor(
                    "a turn or the end", [&] { return isOver() || table().isPlayersTurn(); }, 300);
                if (isOver()) break;
                if (kind != RoomKind::AllIn) expectClientFollowsBets();
                SendRoomServerData(stCallC());
                // Gives the request time to arrive. Without it the loop would find the same turn
                // still open and send a second call.
                driver.step(0.1);
            }
            EXPECT_EQ(clientStacks(), table().stacks());
        }
    }
}

TEST_F(Play, ASilentPlayerTimesOutGoesOnAutoPlayAndLosesHisSeatInTheEnd) {
    // With folds and checks ignored, neither can end the player's turn, and it has to run out on
    // the server's clock.
    servers.room().ignore(stFoldC::id);
    servers.room().ignore(stCheckC::id);
    sitDown({.button = 2, .opponents = {{.seat = 2}}});
    waitForOwnTurn();
    driver.step(15);
    EXPECT_TRUE(table().isPlayersTurn());
    waitFor("auto-play", [&] { return servers.room().sent().count<stAutoPlay>() == 1; });

    SendRoomServerData(stCancelAutoPlayC());
    waitForOwnTurn();
    driver.step(10);
    EXPECT_TRUE(table().isPlayersTurn());
    waitFor(
        "the stand-up", [] { return clientState().getSelfSeat() == 0; }, 300);
    // Whatever was lost in blinds is now in front of seat 2, who began with 10,000, so the two
    // amounts together must not have changed.
    EXPECT_EQ(clientState().role().chips + table().stacks().at(2), 123'456 + 10'000);
}

TEST_F(Play, ATopUpWaitsForTheHandAndLeavingForfeitsOnlyTheBet) {
    sitDown({.button = 1, .opponents = {{.seat = 2, .script = "fold", .style = Style::Stalling}}});
    waitForOwnTurn();
    stCarryC carry;
    carry.buyIn = 15'000;
    SendRoomServerData(carry);
    act(raise(1));  // Too little for a raise: it counts as a call.
    // Still the first buy-in: the 15,000 asked for during the hand must not count before it ends.
    EXPECT_EQ(table().stacks().at(1), 10'000);
    waitForSettlement();
    EXPECT_TRUE(clientState().lastHandWonDirectly);
    waitFor("the next hand", [&] { return table().hand(); });
    EXPECT_EQ(clientStacks(), (Stacks{{1, 15'000}, {2, 9900}}));

    SendRoomServerData(stUserLeave());
    driver.step(0.5);
    EXPECT_FALSE(servers.table());
    // The first hand brings 100, so the stack of 10,100 takes 4900 from the account to reach
    // 15,000. The account then holds 123,456 - 10,000 - 4900 = 108,556, and leaving returns 15,000
    // - 100 = 14,900, which makes 123,456 again.
    EXPECT_EQ(+clientState().role().chips, 123'456);  // One big blind won, and one left behind.
}

TEST_F(Play, ABrokePlayerIsStoodUpAndGetsRelief) {
    servers.player().chips = 2000;
    sitDown({.playerCards = "7s 2d", .board = "Kc 9d 4h Js 3s", .opponents = {{.seat = 2, .cards = "As Ad"}}});
    act(stAllInC());
    waitFor(
        "the stand-up", [] { return clientState().getSelfSeat() == 0; }, 60);
    EXPECT_TRUE(servers.room().sent().last<stUserStandUp>()->isBroke);

    SendRoomServerData(stTableReliefC());
    driver.step(0.2);
    // The size of the relief is left to chance, so any of the five amounts will do. They also show
    // that the account was empty before.
    EXPECT_THAT(clientState().role().chips + 0, testing::AnyOf(400, 800, 1200, 1600, 2000));
    EXPECT_EQ(servers.player().reliefLeft, 4);
}

TEST_F(Play, APlayerWhoseLinkIsCutReturnsToHisHand) {
    sitDown({.button = 2, .playerCards = "As Kd", .opponents = {{.seat = 2, .script = "call, raise 200"}}});
    act(stCheckC());
    act(stCheckC());
    waitForOwnTurn();
    servers.room().cut();
    // The first table info came with sitting down, so the second one marks the return.
    waitFor("the return", [&] { return servers.room().sent().count<stTableInfo>() == 2; });
    act(stCallC());

    EXPECT_EQ(servers.login().requests().count<stReLoginC>(), 1);
    // Still the one request from sitDown: the returning player gets his old seat without asking
    // for it again.
    EXPECT_EQ(servers.room().requests().count<stSitC>(), 1);
    EXPECT_THAT(clientState().getSelfPlayer()->handCards, testing::ElementsAreArray(standin::parseCards("As Kd")));
    // Each player paid 100 before the flop. The flop bets of 200 are not in yet, as nothing waits
    // after the call.
    EXPECT_EQ(clientState().getGameData()->pools[0].chip, 200);
}

TEST_F(Play, APlayerWhoComesInDuringAHandSeesItAndWaitsForTheNext) {
    logIn();
    // The hand has to start without the player, or he could not come into the middle of it.
    servers.room().prepare(
        {.opponents = {{.seat = 2, .script = "call, raise 300"}, {.seat = 3}}, .waitsForPlayer = false});
    waitFor("a bet on the flop", [&] { return table().hand() && table().hand()->largestBet() == 300; });
    sitDown();
    EXPECT_FALSE(clientState().isGaming());
    // 100 before the flop and 300 on it: the newcomer must also learn of bets made before he came.
    EXPECT_EQ(clientState().getPlayer(2)->chipInGame, 400);
    waitForSettlement();
    EXPECT_EQ(clientStacks(), table().stacks());
    waitForOwnTurn();
}

// A player who comes to a full table watches it, and its first hand can outlast his stay: the seat that is kept for him
// must be free before that hand starts, or he sees no sit button all the while.
TEST_F(Play, AFullTableFreesASeatForItsWatcherBeforeItsFirstHand) {
    servers.player().chips = 10'000'000;
    logIn();
    const auto rooms = servers.rooms().ofType(ServerRoomType::Junior);
    const standin::Room& full = **std::ranges::find(rooms, RoomKind::Plain, &standin::Room::kind);
    // Changes the very room that full refers to, as the next check relies on.
    servers.rooms().seatRegulars(*servers.rooms().find(full.id), full.capacity);
    ASSERT_EQ(full.playerCount(), full.capacity);

    OnlineEventManager::onRequestEnterRoom("127.0.0.1", servers.room().port(), full.id, enumGameRoomType{});
    waitFor("the first hand", [&] { return servers.table() && table().room().id == full.id && table().hand(); });
    EXPECT_EQ(table().playerSeat(), standin::kNoSeat);
    EXPECT_EQ(std::ssize(table().stacks()), full.capacity - 1);
    EXPECT_EQ(std::ssize(clientState().getPlayerList()), full.capacity - 1);
}

TEST_F(Play, QuickStartChatATipAndChangingTable) {
    sitDown();
    // A copy, because its number and stakes are still needed after the player has moved to another
    // table.
    const standin::Room first = table().room();
    EXPECT_EQ(first.stakes.bigBlind(), 200);
    SendRoomServerData(packText(stChat(), "你好"));
    SendRoomServerData(stDealerTip());
    driver.step(0.2);
    EXPECT_EQ(servers.room().sent().last<stChat>().value().seatID, table().playerSeat());

    SendRoomServerData(stChangeTableC());
    // The test clears the old table from the client's state itself, so that what is there later
    // comes from the new one.
    clientState().reset(false);
    clientState().setSelfSeat(0);
    waitFor("a seat at another table", [&] { return table().room().id != first.id && table().playerSeat(); });
    EXPECT_EQ(table().room().stakes.bigBlind(), 200);
    // The tip cost one small blind, here 100, so account and stack together come to 123,356.
    EXPECT_EQ(servers.player().chips + table().stacks().at(table().playerSeat()), 123'456 - first.stakes.smallBlind);
}

}  // namespace
