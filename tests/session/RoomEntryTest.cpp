/*
 * Covers the way into a room: a request or an order from the login server closes the old scene,
 * connects to the room server and sends it one visit. The room id and the kind of order decide
 * which visit that is. What the table sends before its scene is shown is held back and released by
 * TableSceneEntered, while the answer to the visit is handled at once. Whenever a join fails, the
 * held messages have to go with it, or the next table would receive them.
 */
#include "common/text/Localization.h"
#include "net/ServerLinks.h"
#include "session/OnlineEventManager.h"
#include "session/Requests.h"
#include "state/rooms/TableDataManager.h"
#include "support/SessionStage.h"

namespace {

using namespace testing;

class RoomEntry : public SessionStage {
protected:
    RoomEntry() { logIn(); }

    // Uses the local room server for every id. The step lets the connection open and the visit
    // leave.
    void request(int roomId, enumGameRoomType type = enumGameRoomType::SelfCreated) {
        OnlineEventManager::onRequestEnterRoom(WireServer::kAddress, roomServer.port(), roomId, type);
        driver.step();
    }

    // Stands in for the arrival of the table scene. The recorder is cleared before the event is
    // posted, so it begins with that event, number 8, and then whatever was held back.
    void showTable() {
        isJoining = false;
        events.clear();
        postEvent(Event::TableSceneEntered);
    }
};

TEST_F(RoomEntry, TheRoomIdChoosesTheRequestAndItsType) {
    const auto plain = [](int id, int type) { return visit(7, 68).u32(63, id).u8(67, type); };
    const auto locked = [](int id) { return visit(110, 71).u32(63, id).u8(67, 4).text(68, "abc"); };
    // Each row stands at an edge. 9'000'000 to 9'000'100, both included, are password rooms and
    // use request 110. Below 3'999'999 the type is sent as 3, and from there on as 6, even though
    // each call asks for the same type.
    const std::pair<int, Wire> cases[] = {
        {8'999'999, plain(8'999'999, 6)}, {9'000'000, locked(9'000'000)},   {9'000'100, locked(9'000'100)},
        {9'000'101, plain(9'000'101, 6)}, {3'999'998, plain(3'999'998, 3)}, {3'999'999, plain(3'999'999, 6)},
    };
    for (const auto& [roomId, wanted] : cases) {
        request(roomId);
        EXPECT_THAT(roomServer.takeMessages(), ElementsAre(wanted)) << roomId;
    }
    EXPECT_EQ(currentScene(), SceneType::Loading);
    EXPECT_EQ(events.count(Event::PlayModeChanged), 6);
}

TEST_F(RoomEntry, EveryOrderOfTheLoginServerKnocksAtTheRoomServer) {
    // The orders keep the room server's address at different offsets, which is the second argument
    // of withRoomServer. A password, as x1z in the third row, turns the visit into request 110,
    // and the 42 of the fourth is passed on.
    const std::pair<Wire, Wire> cases[] = {
        {withRoomServer(Wire(2, 3, 28), 6), visit(2, 63)},
        {withRoomServer(Wire(2, 20, 41).u32(6, 55).u8(10, 5), 19), visit(7, 68).u32(63, 55).u8(67, 5)},
        {withRoomServer(Wire(2, 115, 44).u32(6, 9'000'001).u8(10, 6).text(41, "x1z"), 19),
         visit(110, 71).u32(63, 9'000'001).u8(67, 6).text(68, "x1z")},
        {withRoomServer(Wire(2, 61, 42).u32(8, 56).u32(16, 42), 20), visit(7, 68, 42).u32(63, 56).u8(67, 6)},
        {withRoomServer(Wire(2, 84, 91).u32(60, 57).u8(64, 4).u32(87, 100), 65), visit(7, 68).u32(63, 57).u8(67, 4)},
        {withRoomServer(Wire(4, 2, 36).u32(10, 58), 14), visit(7, 68).u32(63, 58).u8(67, 7)},
    };
    for (const auto& [order, wanted] : cases) {
        // Each order starts from the main menu, so the loading scene found afterwards was opened
        // by this order and not by the one before.
        SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
        if (order[1] == 3) requests::quickStart();  // The plain order answers it.
        fromLogin(order);
        EXPECT_THAT(roomServer.takeMessages(), ElementsAre(wanted)) << int(order[1]);
        EXPECT_EQ(currentScene(), SceneType::Loading);
        EXPECT_THAT(takeRouteCalls(), Contains("join"));
    }
}

TEST_F(RoomEntry, ReEnteringATournamentRemembersItsIds) {
    // For type 8 the ids are 32 bits wide, and 70'000 would not fit into 16.
    fromLogin(withRoomServer(Wire(2, 20, 41).u32(6, 5).u8(10, 8).u32(11, 70'000).u32(15, 9), 19));
    EXPECT_EQ(std::pair(state.currentMatchId, state.currentMatchUniqueId), std::pair(70'000u, 9u));
    // For type 7 two 16-bit ids stand in the same place. They are stored as if the order 4/2 had
    // brought them, so later code finds one form for both ways in.
    fromLogin(withRoomServer(Wire(2, 20, 41).u32(6, 6).u8(10, 7).u16(11, 3).u16(13, 4), 19));
    EXPECT_THAT(Proto::bytesOf(state.getSngInfo()), ElementsAreArray(Wire(4, 2, 36).u16(6, 3).u16(8, 4).u32(10, 6)));
}

TEST_F(RoomEntry, FollowingAFriendIsRefusedWithTheReason) {
    TableDataManager::getIntance()->addData({.firstRoomID = 9, .lastRoomID = 9, .minMulti = 100});
    // With 100 at offset 87, an ordinary room turns away 7'999 chips and admits 8'000. Room 9 has
    // a higher minimum in its table data and refuses even 19'999. The row that gets through stands
    // last, because its connection would spoil the check of any row after it.
    const struct {
        int online, roomId, chips;
        const char* toast;
    } cases[] = {{0, 0, 8'000, "离线状态"}, {1, 0, 8'000, "不在房间"},  {1, 9'000'050, 8'000, "密码房"},
                 {1, 8, 7'999, "金币不足"}, {1, 9, 19'999, "金币不足"}, {1, 8, 8'000, nullptr}};
    for (const auto& [online, roomId, chips, toast] : cases) {
        // Removes the toast of the row before, which could otherwise be taken for this one's.
        scene()->removeAllChildren();
        state.role().chips = chips;
        fromLogin(withRoomServer(Wire(2, 84, 91).u8(59, online).u32(60, roomId).u8(64, 1).u32(87, 100), 65));
        EXPECT_EQ(roomServer.isClientConnected(), !toast);
        EXPECT_TRUE(!toast || driver.hasText(toast)) << toast;
    }
}

TEST_F(RoomEntry, AnAddressThatCannotBeReachedKeepsTheScene) {
    fromLogin(Wire(2, 61, 42).text(20, "no address at all!!!"));
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_EQ(driver.text("textLabel"), Localization::localizationString("tip_server_disconn2"));
}

TEST_F(RoomEntry, TableMessagesWaitForTheTableButTheAnswerDoesNot) {
    state.addBuyLuckPool(Proto::ServerRoomType::Master);
    request(1);
    roomServer.takeBytes();
    takeRouteCalls();
    // The capacity of 200 is limited to 9. The 64-bit value at 122 covers two fields: its low half
    // gives the amount 7, and the 1 above it lands in the flag byte at offset 126.
    fromRoom(Wire(3, 10, 137).u32(6, 1).u8(10, 4).u8(52, 200).u64(122, 0x1'0000'0007));
    fromRoom(Wire(3, 31, 19));
    fromRoom(Wire(3, 32, 17));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("ready"));
    EXPECT_EQ(state.roomInfo().capacity, 9);
    EXPECT_EQ(std::pair(state.getBounsInfo().amount, state.getBounsInfo().flag), std::pair(Chips(7), std::uint8_t(1)));
    // The luck pool bought before the request is sent as soon as the room answers, without waiting
    // for the table.
    EXPECT_THAT(roomServer.takeMessages(), ElementsAre(Wire(3, 100, 16).u8(15, 1)));
    EXPECT_EQ(events.count(Event::FlopDealt), 0);

    showTable();
    // The held flop and turn come out with the scene's own event. Their order relative to it is
    // left open.
    EXPECT_THAT(takeEventIds(), UnorderedElementsAre(8, 29, 30));
    EXPECT_EQ(state.getGameData()->gameStep, GameStep::Turn);
}

TEST_F(RoomEntry, WhatWasHeldForAFailedJoinNeverReachesTheNextTable) {
    request(1);
    fromRoom(Wire(3, 31, 19));
    takeRouteCalls();
    // The room refuses because it is full. The flop that arrived before must be dropped, so the
    // next table sees nothing but its own event.
    fromRoom(Wire(3, 9, 11).u8(10, 1));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("leave", "ready", "prolong 1.5"));
    EXPECT_TRUE(driver.hasText(Localization::localizationString("roomFull")));
    EXPECT_FALSE(isRoomServerConnected());
    showTable();
    EXPECT_THAT(takeEventIds(), ElementsAre(8));

    request(2);
    fromRoom(Wire(3, 31, 19));
    RoomDisConnect();  // As the loading scene does when its time is up.
    request(3);
    showTable();
    EXPECT_THAT(takeEventIds(), ElementsAre(8));
}

}  // namespace
