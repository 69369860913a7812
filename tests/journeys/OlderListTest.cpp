// The older room list over the main hall: rows that arrive one after another, headings that sort both ways, a tap
// that enters and a drag that does not, and the online count.
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "lobby/list/ListTableLayer.h"
#include "proto/RoomEntry.h"
#include "proto/RoomList.h"
#include "state/DataManager.h"
#include "support/Journey.h"

namespace {

using Proto::tRoomBase;

class OlderList : public Journey {
protected:
    ListTableLayer& open() {
        logIn();
        driver.step(1);
        driver.tap("onHall");
        waitFor("the main hall", [] { return currentScene() == SceneType::MainHall; });
        driver.step(1.5);
        EXPECT_TRUE(ScreenTable::shared().open("ListTableLayer"));
        // Kept very short, because the test of the arriving rows counts them from this moment; a
        // longer step here would change the number it finds.
        driver.step(0.05);
        return *driver.findKind<ListTableLayer>();
    }

    static std::vector<std::int64_t> keys(const ListTableLayer& list, std::int64_t (*key)(const tRoomBase&)) {
        std::vector<std::int64_t> found;
        // The keys come from the list's rooms, not from the row nodes, so the order checked is
        // that of the data.
        for (const tRoomBase& room : list.rooms()) found.push_back(key(room));
        return found;
    }
};

TEST_F(OlderList, RowsComeOneByOneAndTheRestAtOnceAfterEight) {
    ListTableLayer& list = open();
    // With eight rooms or fewer, rows that come singly could not be told from the rest that come
    // together.
    ASSERT_GT(list.rooms().size(), 8u);
    // With the 0.05 seconds of open() this makes 0.3 seconds and three rows, about one in each
    // tenth. At 0.8 seconds the whole list has to be there.
    driver.step(0.25);
    EXPECT_EQ(list.rows().size(), 3u);
    driver.step(0.5);
    EXPECT_EQ(list.rows().size(), list.rooms().size());
    EXPECT_FALSE(list.find("noMatchTip")->isVisible());
    driver.step(1);
    saveScreen("older_room_list");
}

TEST_F(OlderList, EachHeaderSortsAndSortsBack) {
    using Key = std::int64_t (*)(const tRoomBase&);
    const struct {
        std::string_view handler;
        Key key;
    } headers[] = {
        {"onID", [](const tRoomBase& r) -> std::int64_t { return r.roomID; }},
        {"onBlind", [](const tRoomBase& r) -> std::int64_t { return r.smallBlind; }},
        {"onSetCry", [](const tRoomBase& r) -> std::int64_t { return r.smallBlind; }},
        {"onOnline", [](const tRoomBase& r) -> std::int64_t { return r.playerCount; }},
    };
    ListTableLayer& list = open();
    for (const auto& header : headers) {
        // For each heading the first tap has to sort by !ORDER and the second by ORDER, where true
        // stands for descending.
        for (const bool descending : {!ListTableLayer::ORDER, ListTableLayer::ORDER}) {
            driver.tap(header.handler);
            driver.step(2);
            const auto found = keys(list, header.key);
            // Equal neighbours count as sorted both ways, so rooms that share a small blind or a
            // player count do not fail either direction.
            EXPECT_TRUE(descending ? std::ranges::is_sorted(found, std::greater{}) : std::ranges::is_sorted(found))
                << header.handler << (descending ? " descending" : " ascending");
            EXPECT_EQ(list.rows().size(), list.rooms().size());
        }
    }
}

TEST_F(OlderList, ADragScrollsWithoutEnteringAndATapEnters) {
    ListTableLayer& list = open();
    driver.step(2);
    const engine::Point row = list.rows().at(1)->worldBox().center();
    // Starts on the centre of a row, where a touch without the movement would enter that room.
    driver.drag(row, {row.x, row.y + 60});
    driver.step(1);
    EXPECT_EQ(currentScene(), SceneType::MainHall);
    EXPECT_EQ(servers.room().requests().count<Proto::stEnterRoomC>(), 0);

    list.updateList();
    // Read after updateList() and just before the tap, because room 0 and row 0 have to belong to
    // the same state of the list.
    const Proto::RoomID tapped = list.rooms().at(0).roomID;
    driver.tap(list.rows().at(0).get());
    waitFor("the table", [] { return currentScene() == SceneType::Table; });
    // Adding 0 makes a plain value, so the assertion does not bind a reference to the message's
    // own field.
    EXPECT_EQ(servers.room().requests().last<Proto::stEnterRoomC>()->roomID + 0, tapped);
}

TEST_F(OlderList, FromTheMainMenuARoomWithoutItsDetailsAsksForThemAndThenEnters) {
    logIn();
    clientState().roomList.OnRequestRoomBaseDataList(enumGameRoomType::Junior, 0);
    waitFor("the junior rooms",
            [] { return !clientState().roomList.GetRoomBaseData(enumGameRoomType::Junior).empty(); });
    ASSERT_TRUE(ScreenTable::shared().open("ListTableLayer"));
    driver.step(2);
    ListTableLayer& list = *driver.findKind<ListTableLayer>();
    const Proto::RoomID tapped = list.rooms().at(0).roomID;
    // The case rests on this: the list knows the room's base data but not its details. The tap
    // must therefore first send a detail request to the login server and then an enter request to
    // the room server, both for the same room.
    ASSERT_FALSE(clientState().roomList.GetRoomInfo(tapped));
    driver.tap(list.rows().at(0).get());
    waitFor("the table", [] { return currentScene() == SceneType::Table; });
    EXPECT_EQ(servers.login().requests().last<Proto::stRoomDetailC>()->roomID + 0, tapped);
    EXPECT_EQ(servers.room().requests().last<Proto::stEnterRoomC>()->roomID + 0, tapped);
}

TEST_F(OlderList, TheOnlineCountOfTheHallShows) {
    ListTableLayer& list = open();
    waitFor(
        "the online count", [&] { return !list.find("onlineNum")->shownText().empty(); }, 70);
    // std::stoi throws on text without a leading number, so the wait for a text that is not empty
    // has to come first.
    EXPECT_GT(std::stoi(std::string(list.find("onlineNum")->shownText())), 0);
    EXPECT_TRUE(list.find("onlinePill")->isVisible());
    saveScreen("older_room_list_online");
}

TEST_F(OlderList, AnEmptyListOrOneOfOnlyEmptyEntriesShowsTheTipAndNoRowsAndAHeaderKeepsIt) {
    ListTableLayer& list = open();
    // A copy, because resetRoomData() replaces the list's rooms and the second pass needs the full
    // set again.
    const std::vector<tRoomBase> full = list.rooms();
    ASSERT_FALSE(full.empty());
    for (const std::vector<tRoomBase>& empty : {std::vector<tRoomBase>{}, {tRoomBase{}, tRoomBase{}}}) {
        // Each pass fills the list first, so the rows have to be taken away and the tip has to
        // appear; a list that was empty before would prove neither.
        list.resetRoomData(enumGameRoomType::Junior, full);
        driver.step(2);
        ASSERT_FALSE(list.rows().empty());
        list.resetRoomData(enumGameRoomType::Junior, empty);
        driver.step(2);
        EXPECT_TRUE(list.rows().empty()) << empty.size() << " entries";
        EXPECT_TRUE(list.find("noMatchTip")->isVisible()) << empty.size() << " entries";
        // A heading sorts and lays the rows out again, which must not bring back rows for empty
        // entries.
        driver.tap("onID");
        driver.step(2);
        EXPECT_TRUE(list.rows().empty()) << "a header after " << empty.size() << " entries";
    }
    saveScreen("older_room_list_empty");
}

}  // namespace
