/*
 * Checks the lobby's room lists and the table rules that go with them. Requests are compared byte
 * by byte with what the login server received, and replies are written by hand and passed to
 * CRoomListData, which files the rooms under client types and posts change events.
 * TableDataManager finds rules by room number, from a rules document or from the list of password
 * rooms. Client and server number the room types differently, so requests and replies are both
 * translated.
 */
#include "StateTest.h"
#include "engine/core/Clock.h"
#include "state/rooms/TableDataManager.h"

namespace {

using enum enumGameRoomType;

class Rooms : public ConnectedState {
protected:
    CRoomListData& rooms = data.roomList;
    TableDataManager& rules = *TableDataManager::getIntance();
    // Expected before each list and detail request, but not before the requests for watcher
    // numbers.
    const Wire switchChannel = Wire(1, 12, 7).u8(6, 4);
};

TEST_F(Rooms, TypesMapBothWays) {
    // The index is the client's type and the value the server's. Client 4 is server 6 while client
    // 5 stays 5, so a plain cast will not do.
    const int serverTypes[] = {1, 2, 3, 4, 6, 5, 7, 8, 0};
    for (std::uint8_t client = 0; client <= 8; ++client) {
        const auto server = CRoomListData::GetServerRoomType(enumGameRoomType{client});
        EXPECT_EQ(static_cast<int>(server), serverTypes[client]);
        EXPECT_EQ(CRoomListData::GetClientRoomType(server), enumGameRoomType{client});
    }
    EXPECT_EQ(CRoomListData::GetClientRoomType(Proto::ServerRoomType{9}), None);
}

TEST_F(Rooms, AListIsRequestedOnceInFifteenSecondsForEachType) {
    rooms.OnRequestRoomBaseDataList(Master, 2);
    engine::Clock::advance(14);
    // Dropped, as only 14 seconds have passed. It does not restart the wait either: page 4 goes
    // out one second later, 15 after page 2. Junior has a wait of its own.
    rooms.OnRequestRoomBaseDataList(Master, 3);
    rooms.OnRequestRoomBaseDataList(Junior, 0);
    engine::Clock::advance(1);
    rooms.OnRequestRoomBaseDataList(Master, 4);
    EXPECT_THAT(sent(), ElementsAre(switchChannel, Wire(3, 3, 8).u8(6, 4).u8(7, 2), switchChannel,
                                    Wire(3, 3, 8).u8(6, 1), switchChannel, Wire(3, 3, 8).u8(6, 4).u8(7, 4)));
}

TEST_F(Rooms, RequestsForCitiesDetailsAndWatchers) {
    rooms.OnRequestCityDataList(Area, 101);
    EXPECT_THAT(sent(), ElementsAre(switchChannel, Wire(3, 3, 8).u8(6, 5).u8(7, 101)));
    // The client's Middle stands for server types 2 and 3, and the room number decides which is
    // sent: 3999998 asks for 3 and 3999999 for 2.
    for (const auto& [room, type] : {std::pair(3'999'998, 3), std::pair(3'999'999, 2)}) {
        rooms.OnRequestRoomDetailDataList(room, Middle);
        EXPECT_THAT(sent(), ElementsAre(switchChannel, Wire(3, 5, 11).u32(6, room).u8(10, type)));
    }
    // There is no room number to choose by here, so both server types are asked.
    rooms.onRequestWatchNum(Middle);
    EXPECT_THAT(sent(), ElementsAre(Wire(3, 112, 7).u8(6, 2), Wire(3, 112, 7).u8(6, 3)));
}

TEST_F(Rooms, BothMiddleTypesShareAListAndDetailsUpdateIt) {
    EventRecorder events;
    const auto list = [](int type, int room) { return Wire(3, 4, 20).u8(6, type).u16(8, 500).u32(10, room).u8(14, 9); };
    EXPECT_EQ(rooms.GenerateRoomBaseData(listIn<Proto::stRoomList>(list(2, 20))), Middle);
    EXPECT_EQ(rooms.GenerateRoomBaseData(listIn<Proto::stRoomList>(list(3, 30))), Middle);
    // An unknown server type stores nothing and posts no event, which is why two events are
    // counted after three lists.
    EXPECT_EQ(rooms.GenerateRoomBaseData(listIn<Proto::stRoomList>(list(9, 90))), None);
    EXPECT_THAT(rooms.GetRoomBaseData(Middle), ElementsAre(testing::Key(20), testing::Key(30)));
    EXPECT_EQ(events.count(Event::RoomDataChanged), 2);

    // A header of 121 bytes and one player of 88. Byte 120 announces five players, but the count
    // stored for the room is that of the entries present.
    Wire detail = Wire(3, 6, 121 + 88).u32(6, 20).u8(10, 2).text(11, "10.0.0.1").u16(31, 9000).u8(33, 1);
    detail.text(38, "你").text(71, "owner").u8(120, 5).text(121 + 37, "u1").u8(121 + 87, 4);
    rooms.GenerateRoomDetailData(listIn<Proto::stRoomDetail>(detail));
    EXPECT_THAT(*rooms.GetRoomInfo(20),
                FieldsAre("10.0.0.1", 9000, Proto::ServerRoomType::Middle, true, 0, "你", "owner"));
    EXPECT_THAT(rooms.GetRoomDetailData(20), ElementsAre(Field(&Proto::tPlayerBrief::seatID, 4)));
    EXPECT_EQ(rooms.GetRoomBaseData(Middle, 20)->playerCount, 1) << "only one of the five players arrived";
    EXPECT_EQ(events.count(Event::RoomDataChanged), 3);
    EXPECT_EQ(rules.getClientRoomID(20), 1);
}

TEST_F(Rooms, PasswordRoomsShareARecordAndBringTheirOwnRules) {
    EXPECT_EQ(rooms.GetRoomInfo(9'000'050), nullptr);
    const stRoomInfo& record = rooms.AddRoomInfo(9'000'001);
    // Rooms of one block share a record: 9000050 finds the one added for 9000001, while 9000101
    // lies outside.
    EXPECT_EQ(rooms.GetRoomInfo(9'000'050), &record);
    EXPECT_EQ(rooms.GetRoomInfo(9'000'101), nullptr);

    rules.hasRequest(R"(<Root><Room id="9000002-9000002"/></Root>)");
    // Two 24-byte entries start at 10 and 34. The first brings limits of 300 and 60. The second
    // leaves them at zero, which does not replace the 200 of its own rule, and its 5 makes it a
    // pre-chip table.
    Wire list = Wire(1, 13, 58).u32(6, 2).u32(10, 9'000'001).u32(26, 300).u32(30, 60).u32(34, 9'000'002).u32(38, 5);
    rooms.setPwdRoomList(listIn<Proto::stPwdRoomList>(list));
    EXPECT_EQ(rules.getTableData(9'000'001)->maxMulti, 300u);
    EXPECT_EQ(rules.getTableData(9'000'001)->minMulti, 60u);
    EXPECT_EQ(rules.getTableData(9'000'002)->maxMulti, 200u);
    EXPECT_FALSE(rules.isPreChipTable(9'000'001));
    EXPECT_TRUE(rules.isPreChipTable(9'000'002));
}

TEST_F(Rooms, RulesComeFromTheFirstRowThatCoversTheRoom) {
    // Neither the unfinished text nor the one with another root adds a row, so room 1 has no rules
    // later.
    rules.hasRequest("<Root><Room id='1-9'");
    rules.hasRequest("<Other><Room id='1-9'/></Other>");
    rules.hasRequest(R"(<Root>
        <Room id="100-200" allIn="0" maxMulti="0"/>
        <Room id="200-250" blood="" capacity="2" preChip="5" minMulti="10" minLeaveChip="100" maxLeaveChip="900"/>
        <Room id="300"/></Root>)");
    EXPECT_EQ(rules.getTableData(1), nullptr);
    EXPECT_EQ(rules.getTableData(300), nullptr);
    // Both rows cover room 200 and the first wins. Its maxMulti of 0 is read as the default 200.
    // For room 201 an empty blood attribute is enough, as its presence counts.
    EXPECT_THAT(*rules.getTableData(200), FieldsAre(100, 200, true, false, false, 0, 0, 200, 40, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(rules.isBloodTable(201) && rules.isSingled(201) && rules.isPreChipTable(201));
    EXPECT_FALSE(rules.isAllinTable(201) || rules.isSpecial(251) || rules.isLostMoneyFromBlood(251, 0));
    // The lower limit belongs to the range and the upper does not: 100 and 899 pass, 99 and 900
    // fail. The last value would become 100 if it were cut to 32 bits.
    for (const Chips chips : {99LL, 100LL, 899LL, 900LL, (1LL << 32) + 100}) {
        EXPECT_EQ(rules.isLostMoneyFromBlood(201, chips), chips == 100 || chips == 899) << chips;
    }
}

TEST_F(Rooms, CountsAreLookedUpByTheLobbysType) {
    data.pushRoomWatchNum(Proto::ServerRoomType::Area, {7, 1});
    // A second number for the same room replaces the first, giving 3 and not 4.
    data.pushRoomWatchNum(Proto::ServerRoomType::Area, {7, 3});
    EXPECT_EQ(data.getWatchNum(Area, 7), 3);
    EXPECT_EQ(data.getWatchNum(SelfCreated, 7), 0);

    data.setOnlineNum(*Proto::read<Proto::stOnlineCounts>(Wire(2, 87, 38).u32(34, 12)));
    EXPECT_EQ(data.getOnlineNum(MultiTable), 12u);
    EXPECT_EQ(data.getOnlineNum(None), 0u);
}

}  // namespace
