#include "common/SceneManager.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "lobby/hall/HallLayer.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "lobby/list/ListTableMenu.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "support/Journey.h"

using standin::RoomType;
using testing::Each;
using testing::Truly;

namespace {

class Hall : public Journey {
protected:
    // The chips are set on the server before any login. A test that needs another sum overwrites
    // it before openHall().
    explicit Hall(float width = 1136) : Journey(width) { servers.player().chips = 60'000; }

    /// Taps, and lets the answers and animations come to an end.
    void press(std::string_view name) {
        driver.tap(name);
        driver.step(1);
    }
    void pressText(std::string_view text) {
        driver.tapText(text);
        driver.step(1);
    }
    // The scene counts as current before it has settled, so another second and a half passes
    // before the test touches it.
    void waitForScene(SceneType type) {
        waitFor("the scene", [type] { return currentScene() == type; });
        driver.step(1.5);
    }
    void openHall() {
        logIn();
        driver.step(1);
        driver.tap("onHall");
        waitForScene(SceneType::MainHall);
    }
    void leaveTableFor(SceneType hall) {
        driver.back();
        waitForScene(hall);
    }
    // The text for the next page is tapped after scrolling to the end of the rows, so that it is
    // in view.
    void turnPage() {
        driver.get<engine::TableView>("roomRows")->scrollToBottom();
        pressText("下一页");
    }
    // The swipe is centred on x 480, and a negative distance goes to the left: -250 runs from 605
    // to 355. The steps after it let the tables come to rest.
    void swipeTables(float distance) {
        driver.drag({480 - distance / 2, 500}, {480 + distance / 2, 500});
        driver.step(1.5);
    }
    // Does not step, so the caller decides what to wait for. Each table has a button of this name,
    // hence the search within the current cell.
    void joinCurrentTable() { driver.tap(hall().GetCurrentTableViewCell()->find("m_btnJoinGame")); }
    void typePassword(std::string_view password) {
        driver.tap("onInputPwd");
        driver.type(password);
        driver.step(0.2);
    }

    HallLayer& hall() { return *driver.findKind<HallLayer>(); }
    // Returns a copy, which stays good after the table has moved on. There must be a current room.
    Proto::tRoomBase currentRoom() { return *hall().getRoomBaseData(); }
    // Refers to the list's own rows, so a filter or sort changes what a kept reference shows, and
    // leaving the hall ends it.
    const std::vector<Proto::tRoomBase>& rows() { return driver.findKind<ListTableLayerRoom>()->rooms(); }
    std::string idOfRow(int index) { return std::to_string(rows().at(index).roomID); }
};

class HallAtWidth : public testing::WithParamInterface<int>, public Hall {
protected:
    HallAtWidth() : Hall(GetParam()) {}
    // Adds the width to the name, as in hall_list_960, so that the three runs do not overwrite
    // each other's pictures.
    void save(std::string_view name) { saveScreen(fmt::format("{}_{}", name, GetParam())); }
};

}  // namespace

TEST_P(HallAtWidth, ShowsTheListTheTablesAndTheCity) {
    openHall();
    press("onBlind");
    save("hall_list");

    press("onMode");
    EXPECT_FALSE(driver.find("closeBtn")) << "the server says that the player has seen the tip";
    press("onRightClick");
    driver.step(1);
    EXPECT_EQ(+currentRoom().smallBlind, 5u);
    EXPECT_TRUE(driver.hasText("底池限注 5/10"));
    save("hall_tables");

    driver.back();
    waitForScene(SceneType::MainMenu);
    driver.tapText("同城");
    waitForScene(SceneType::CityHall);
    // 万 is ten thousand, so the label reads 400 and 4,000.
    EXPECT_EQ(driver.text("m_carryLabel"), "400/0.4万");
    save("hall_city");
}
INSTANTIATE_TEST_SUITE_P(Widths, HallAtWidth, testing::Values(960, 1136, 1400));

TEST_F(Hall, TheListFiltersSortsPagesAndLeadsToATableAndBack) {
    // The extra rooms make the list long enough for the three pages turned below.
    servers.rooms().addMany(50, RoomType::Middle, 100);
    openHall();
    EXPECT_EQ(idOfRow(0), "1000006") << "the fullest room of the smallest blind that suits the chips";
    EXPECT_EQ(servers.login().requests().count<Proto::stHallOpenedC>(), 1);

    press("onGameRoom2");
    press("on9Person");
    // The second choice of seats replaces the first. If both held, rooms for nine would still be
    // among the rows.
    press("on5Person");
    EXPECT_THAT(rows(), Each(Truly([](auto& room) { return room.capacity == 6; })));
    press("on5Person");
    press("onHideFullRoom");
    press("onHideNoneRoom");
    // One remainder covers both filters: an empty room gives 0 % 6 = 0 and a full one 6 % 6 = 0,
    // while 3 of 6 leaves 3.
    EXPECT_THAT(rows(), Each(Truly([](auto& room) { return room.playerCount % room.capacity != 0; })));
    // Each() also passes on an empty list, so the size is checked too. It also makes sure that
    // rows 20 and 40 exist.
    ASSERT_GT(rows().size(), 60u);

    press("onOnline");
    // Full rooms are hidden, so 8 is the most that a table for nine can still show.
    EXPECT_EQ(rows().front().playerCount, 8);
    press("onID");
    EXPECT_EQ(idOfRow(0), "2000001");

    turnPage();
    turnPage();
    // Row 40 is expected on the third page and row 20 on the second, which fits twenty rows to a
    // page.
    EXPECT_TRUE(driver.hasText(idOfRow(40)));
    pressText("上一页");
    // Kept before the tap, because the list is gone once the table's scene has opened.
    const Proto::RoomID chosen = rows().at(20).roomID;
    driver.tapText(idOfRow(20));
    waitForScene(SceneType::Table);
    EXPECT_EQ(table().room().id, chosen);

    leaveTableFor(SceneType::MainHall);
    // The hall comes back with its choices: the button of the chosen room type is disabled, and
    // the filter is still ticked.
    EXPECT_FALSE(driver.get("m_gameRoom2")->isEnabled());
    EXPECT_TRUE(driver.find("m_hideFullRoomChecked"));
}

TEST_F(Hall, TablesSnapKeepTheirSeatsFreshAndAreRemembered) {
    servers.player().hallTipSeen = false;
    openHall();
    press("onMode");
    saveScreen("hall_tip");
    press("closeBtn");
    EXPECT_EQ(servers.login().requests().count<Proto::stHallTipSeenC>(), 1);

    press("onGameRoom4");
    driver.drag({620, 44}, {400, 44});
    driver.step(1.5);
    press("on9Person");
    EXPECT_EQ(+currentRoom().smallBlind, 5000u);
    EXPECT_EQ(currentRoom().playerCount, 9);
    // After a swipe of 250 a table with nine players is current, as before; the longer one of 400
    // ends at the table with six.
    swipeTables(-250);
    EXPECT_EQ(currentRoom().playerCount, 9);
    swipeTables(-400);
    EXPECT_EQ(currentRoom().playerCount, 6);
    saveScreen("hall_master_tables");

    const Proto::RoomID chosen = currentRoom().roomID;
    // Cleared so that the count below covers the wait alone. Two requests in 10.5 seconds fit one
    // every five seconds, with half a second to spare.
    servers.login().requests().clear();
    driver.step(10.5);
    EXPECT_EQ(servers.login().requests().count<Proto::stRoomDetailC>(), 2);

    joinCurrentTable();
    waitForScene(SceneType::Table);
    EXPECT_EQ(table().room().id, chosen) << "40,000 chips pass every check";
    leaveTableFor(SceneType::MainHall);
    EXPECT_EQ(+currentRoom().roomID, chosen);
}

TEST_F(Hall, TheCityHallOffersNineSeatsAndTakesThePlayerBack) {
    logIn();
    driver.step(1);
    driver.tapText("同城");
    waitForScene(SceneType::CityHall);
    swipeTables(-500);
    EXPECT_EQ(currentRoom().capacity, 9);
    press("onHideFullRoom");
    joinCurrentTable();
    waitForScene(SceneType::Table);
    leaveTableFor(SceneType::CityHall);
    // The filter was ticked before the table was joined and is not ticked on the return, unlike in
    // the main hall.
    EXPECT_FALSE(driver.find("m_hideFullRoomChecked"));
}

TEST_F(Hall, TooFewChipsKeepThePlayerOut) {
    servers.player().chips = 3'999;
    openHall();
    press("onGameRoom2");
    driver.tapText(idOfRow(0));
    waitForText("筹码不足，无法进入！");
    driver.step(1);
    EXPECT_EQ(currentScene(), SceneType::MainHall);
    // The client refuses by itself: the room server is never asked.
    EXPECT_EQ(servers.room().requests().count<Proto::stEnterRoomC>(), 0);
}

TEST_F(Hall, WithoutRoomsItSaysSo) {
    servers.rooms().clear();
    openHall();
    press("onID");
    EXPECT_TRUE(driver.find("noMatchTip"));
    saveScreen("hall_list_empty");

    press("onMode");
    EXPECT_TRUE(driver.find("spinner"));
    // The main hall still waits for rooms a second after the press and has given up after fifteen
    // more. The city hall below gets six.
    driver.step(15);
    EXPECT_FALSE(driver.find("spinner"));
    EXPECT_TRUE(driver.find("m_waitTextLabel"));
    EXPECT_EQ(driver.text("m_carryLabel"), "");

    driver.back();
    waitForScene(SceneType::MainMenu);
    driver.tapText("同城");
    waitForScene(SceneType::CityHall);
    EXPECT_TRUE(driver.find("spinner"));
    driver.step(6);
    EXPECT_FALSE(driver.find("spinner")) << "the city hall gives up sooner";
    EXPECT_TRUE(driver.find("m_waitTextLabel"));
}

TEST_F(Hall, ACutLinkEndsAtTheMainMenuAndTheHallOpensAfresh) {
    openHall();
    press("onGameRoom4");
    press("onMode");
    // The slowed answers keep the client from being back at once, which leaves time to see the
    // emptied lists and to swipe over tables that are no longer there. Setting the delay back to 0
    // lets the journey go on.
    servers.login().delay(2);
    servers.login().cut();
    waitFor("the lists to be emptied", [] { return CGameHallPlayLayer::s_eCurGameRoomType == enumGameRoomType::None; });
    swipeTables(-500);
    servers.login().delay(0);
    waitForScene(SceneType::MainMenu);

    driver.tap("onHall");
    waitForScene(SceneType::MainHall);
    // The room type chosen before the cut is forgotten; with it kept, a larger blind would be
    // current.
    EXPECT_EQ(+currentRoom().smallBlind, 1u);
}

TEST_F(Hall, TheSearchTurnsToTheRoom) {
    openHall();
    EXPECT_FALSE(driver.find("input"));
    // The search box is hidden, and find() passes over hidden nodes, so the test shows it by hand.
    driver.findKind<ListTableMenu>()->find("input")->setVisible(true);
    // Row 30 lies beyond the first page, so finding it means that the list has to turn.
    const std::string wanted = idOfRow(30);
    driver.tap("searchBox");
    driver.type(wanted);
    press("onGameRoom2");
    // A chosen type's button is disabled. It is still enabled here, so the press did not reach it.
    EXPECT_TRUE(driver.get("m_gameRoom2")->isEnabled()) << "the touch only closes the results";

    driver.tap("searchBox");
    driver.type(wanted);
    pressText(wanted);
    EXPECT_TRUE(driver.hasText(wanted));
    // The first row's number has left the screen, so the page has really changed.
    EXPECT_FALSE(driver.hasText(idOfRow(0)));
}

TEST_F(Hall, ARoomCardOpensAPasswordRoom) {
    servers.player().chips = 30'000;
    openHall();
    press("roomKey");
    press("onMangZhuR");
    EXPECT_EQ(driver.text("mangzhuTTF"), "250/500") << "the heads-up table has one blind";
    for (int desk = 0; desk < 4; ++desk) press("onDeskTypeR");
    // One step up in the carry is too much for 30,000 chips, and the step back by onXieDaiL makes
    // the room affordable again.
    press("onXieDaiR");
    EXPECT_EQ(driver.text("mangzhuTTF"), "200/400");
    saveScreen("password_room_create");
    driver.tap("onOK");
    waitForText("对不起，筹码不足以创建房间！");
    press("onXieDaiL");
    press("onOK");
    driver.step(3);
    saveScreen("password_room_input");

    // The first entry is too long and the second has a letter in it. Each brings its own
    // complaint.
    for (const auto& [typed, complaint] :
         {std::pair{"9876543", "请输入一个非负的3位整数！"}, {"1a3", "请输入一个非负的整数！"}}) {
        typePassword(typed);
        EXPECT_TRUE(driver.hasText(complaint));
    }
    // Asks for a password although two have been typed, so the refused entries were not kept.
    driver.tap("onOK");
    waitForText("请输入密码！");
    // The leading zeros must survive: the room is compared with the text 007 below, which a number
    // would turn into 7.
    typePassword("007");
    EXPECT_EQ(driver.text("hint"), "***");
    driver.tap("onOK");
    waitForScene(SceneType::Table);

    const standin::Room& room = table().room();
    EXPECT_EQ(std::tuple(room.password, room.capacity, room.stakes.smallBlind, room.stakes.ante, room.minMultiple),
              std::tuple("007", 6, 200, 50, 40));
}

TEST_F(Hall, OnlyTheRightPasswordOpensALockedRoom) {
    // The hall starts empty, so that the locked room stands in a short list and its row can be
    // tapped without turning pages.
    servers.rooms().clear();
    servers.rooms().addMany(3, RoomType::Junior, 10);
    servers.rooms().seatRegulars(*servers.rooms().addLocked(RoomType::Junior, 6, 50, "123"), 2);
    openHall();
    saveScreen("hall_list_locked");
    // Each try begins at the row again, which opens the password window anew.
    const auto tryPassword = [this](std::string_view password) {
        pressText("9000001");
        typePassword(password);
        driver.tap("onOK");
    };

    tryPassword("321");
    waitForText("密码错误！");
    // The wrong password is turned down by the client; no request to enter is sent.
    EXPECT_EQ(servers.room().requests().count<Proto::stEnterPwdRoomC>(), 0);
    // Typed as a password, so that the keyboard shows none of it and the log is searched for it, the wrong one too.
    EXPECT_THAT(driver.typedSecrets(), testing::Contains("321"));

    tryPassword("123");
    waitForScene(SceneType::Table);
    EXPECT_EQ(table().room().id, 9'000'001u);
    leaveTableFor(SceneType::MainHall);
}

TEST_F(Hall, ARowWaitsForItsServerAndChecksTheChipsAgainButOnlyOnce) {
    openHall();
    const std::string id = idOfRow(1);
    // Holds back the answer that a tapped row waits for. The player had enough chips at the tap,
    // so taking them away in the meantime shows that they are checked again when the answer comes.
    servers.login().withhold(Proto::stRoomDetail::id);
    pressText(id);
    EXPECT_EQ(currentScene(), SceneType::MainHall);

    clientState().role().chips = 0;
    servers.login().release(Proto::stRoomDetail::id);
    waitForText("筹码不足，无法进入！");

    clientState().role().chips = servers.player().chips;
    // Details of the same room arrive again, now with enough chips. The earlier tap has been used
    // up by the refusal, so they must not lead into the room.
    clientState().roomList.OnRequestRoomDetailDataList(std::stoi(id), enumGameRoomType::Junior);
    driver.step(1);
    EXPECT_EQ(servers.room().requests().count<Proto::stEnterRoomC>(), 0) << "nobody has asked to go in since";
    EXPECT_EQ(std::ranges::count(java.analyticsEvents(), "StartGameJunior"), 1);
}

TEST_F(Hall, TheListSortsBuyInsBeyondThirtyTwoBits) {
    servers.rooms().clear();
    // Eighty of the larger blind would wrap round to 64.
    for (const int blind : {10, 53'687'092}) servers.rooms().addMany(1, RoomType::Junior, blind);
    openHall();
    // The first press puts the largest buy-in on top. Wrapped to 64, the large room would fall
    // behind the 800 of the small one, and the order would be turned round.
    press("onSetCry");
    EXPECT_EQ(+rows().front().smallBlind, 53'687'092u);
    press("onSetCry");
    EXPECT_EQ(+rows().front().smallBlind, 10u);
}

TEST_F(Hall, AMovingTableLetsGoOfItsPlayersAndCannotBeJoined) {
    openHall();
    press("onMode");
    driver.step(1);
    CRoomItemCellLayer* cell = hall().GetCurrentTableViewCell();
    // Counts the heads that carry a user id; empty seats and heads that have been let go have
    // none.
    const auto knownPlayers = [this] {
        return std::ranges::count_if(driver.tree(), [](const auto& node) {
            const auto* head = dynamic_cast<const CHeadNode*>(node.get());
            return head && !head->userId().empty();
        });
    };
    EXPECT_EQ(knownPlayers(), currentRoom().playerCount);

    // Called directly to put the table into the state it has while moving, without the timing of a
    // real swipe.
    cell->FadeOutControls();
    EXPECT_EQ(knownPlayers(), 0);
    joinCurrentTable();
    driver.step(1);
    EXPECT_EQ(currentScene(), SceneType::MainHall);
    EXPECT_EQ(knownPlayers(), currentRoom().playerCount) << "at rest it fades in again";
}

TEST_F(Hall, APasswordRoomThatCannotBeMadeIsReported) {
    openHall();
    // The file is there but has nothing in it, so the card cannot offer a room and reports it at
    // once.
    servers.web().answer("/res/buildpwdroom.xml", "<Root/>");
    driver.tap("roomKey");
    waitForText("房间创建失败！");

    servers.web().restore("/res/buildpwdroom.xml");
    press("roomKey");
    press("onOK");
    typePassword("123");
    // The link is dropped after the password has been typed and just before the request, so this
    // failure comes from the creation itself and has another text than the one above.
    RoomDisConnect();
    driver.tap("onOK");
    waitForText("创建房间失败！");
    EXPECT_EQ(currentScene(), SceneType::MainHall);
}

TEST_F(Hall, TheTipEndsASecondAfterATouchAndDoesNotComeBack) {
    servers.player().hallTipSeen = false;
    openHall();
    press("onMode");
    joinCurrentTable();  // The button lies behind the card.
    // The card is still there 0.8 seconds after the touch and gone after 1.2, which puts its end
    // at about one second.
    driver.step(0.8);
    EXPECT_TRUE(driver.find("closeBtn"));
    driver.step(0.4);
    EXPECT_FALSE(driver.find("closeBtn"));

    // One press leaves the tables and the next returns to them, where the tip would show again if
    // it had not been marked as seen.
    press("onMode");
    press("onMode");
    EXPECT_FALSE(driver.find("closeBtn"));
    EXPECT_EQ(servers.login().requests().count<Proto::stHallTipSeenC>(), 1);
}
