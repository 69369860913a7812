// The nearby self-built tables: desks with their owners, the two filters, the empty list, the owner's head, the fast
// start and the way back; and the scene at every width.
#include "account/profile/OthersInfoLayer.h"
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "lobby/create/CreateRoomDialog.h"
#include "lobby/nearby/LocalCompareScene.h"
#include "proto/RoomEntry.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "table/loading/LoadingLayer.h"
#include "ui/input/TalkLayer.h"

namespace {

using standin::Room;
using standin::RoomType;

class NearbyTables : public Journey {
protected:
    explicit NearbyTables(float width = 1136) : Journey(width) {}

    LocalCompareScene& open() {
        logIn();
        driver.step(1);
        // EXPECT and not ASSERT, since a fatal check cannot be used in a function that returns a
        // value. If opening fails, the wait below has no scene to find.
        EXPECT_TRUE(ScreenTable::shared().open("LocalCompareScene"));
        waitFor("the nearby tables", [this] { return driver.findKind<LocalCompareScene>() != nullptr; });
        driver.step(1);
        // Looked up again after the step, as the scene may have closed meanwhile; throwing then
        // spares the caller a dead reference.
        LocalCompareScene* scene = driver.findKind<LocalCompareScene>();
        if (!scene) throw Driver::Error("the nearby tables have gone");
        return *scene;
    }

    /// The stand-in's self-built rooms, by id.
    std::vector<Room*> ownRooms() {
        std::vector<Room*> rooms;
        for (const Room* room : servers.rooms().ofType(RoomType::SelfCreated)) {
            // ofType() gives read-only rooms. Looking each one up by id yields a pointer through
            // which tests can lock or fill it.
            rooms.push_back(servers.rooms().find(room->id));
        }
        return rooms;
    }

    static std::vector<Proto::RoomID> ids(const std::vector<Proto::tRoomBase>& rooms) {
        std::vector<Proto::RoomID> found;
        // The unary plus makes a plain value of the field, so a copy is pushed and not a reference
        // to the field itself.
        for (const auto& room : rooms) found.push_back(+room.roomID);
        return found;
    }

    // Keeps the server's order, and vectors compare by position, so a check against it covers the
    // order of the desks as well as the choice.
    std::vector<Proto::RoomID> idsWhere(const std::function<bool(const Room&)>& kept) {
        std::vector<Proto::RoomID> found;
        for (const Room* room : ownRooms()) {
            if (kept(*room)) found.push_back(room->id);
        }
        return found;
    }

    /// A finger's flick to the next page: 280 units in four short frames.
    void flickLeft(const LocalCompareScene& scene) {
        using engine::TouchPhase;
        engine::InputDispatcher& input = engine::Director::shared().input();
        const engine::Point centre = scene.desks().worldBox().center();
        input.touch(TouchPhase::Began, centre);
        // The finger goes 70, 140, 210 and 280 units left of the centre, 0.025 apart, and is
        // lifted where the last move left it. The time between moves gives the flick its speed;
        // without it all moves would fall at one instant.
        for (int move = 1; move <= 4; ++move) {
            driver.step(0.025);
            input.touch(TouchPhase::Moved, {centre.x - 70.f * static_cast<float>(move), centre.y});
        }
        input.touch(TouchPhase::Ended, {centre.x - 280, centre.y});
        driver.step(1);
    }

    std::string shownOwner() { return driver.get<engine::Label>("m_showName")->text(); }
};

TEST_F(NearbyTables, EachDeskShowsItsTableAndTheOneInViewItsOwner) {
    LocalCompareScene& scene = open();
    const std::vector<Room*> rooms = ownRooms();
    ASSERT_GE(rooms.size(), 5u);
    EXPECT_EQ(ids(scene.rooms()), idsWhere([](const Room&) { return true; }));
    EXPECT_EQ(scene.desks().deskCount(), std::ssize(rooms));
    EXPECT_FALSE(scene.find("emptyState")->isVisible());

    EXPECT_EQ(scene.focusedRoomId(), rooms[0]->id);
    EXPECT_EQ(shownOwner(), rooms[0]->owner->name);
    EXPECT_EQ(driver.get<engine::Label>("m_showBlind")->text(), "10/20");
    EXPECT_EQ(driver.get<engine::Label>("m_showRange")->text(), "400/2000");
    EXPECT_NE(driver.get<engine::Label>("m_showDistance")->text(), "");

    flickLeft(scene);
    EXPECT_EQ(scene.focusedRoomId(), rooms[1]->id);
    // The owner's name may come after the desk has turned, so it is waited for, and only then is
    // the blind read.
    waitFor("the second owner", [&] { return shownOwner() == rooms[1]->owner->name; });
    EXPECT_EQ(driver.get<engine::Label>("m_showBlind")->text(), "25/50");
}

TEST_F(NearbyTables, TheFiltersHideLockedAndFullTablesAndANewListShowsThemAll) {
    LocalCompareScene& scene = open();
    const auto locked = [](const Room& room) { return !room.isOpen; };
    const auto full = [](const Room& room) { return room.playerCount() == room.capacity; };
    // Both kinds must exist at the start, or a filter that hides nothing would pass.
    ASSERT_FALSE(idsWhere(locked).empty());
    ASSERT_FALSE(idsWhere(full).empty());

    // Only the table in view has its details yet; the others are asked for, and the locked ones go when they come.
    driver.tap("onHideLock");
    driver.step(1);
    EXPECT_EQ(ids(scene.rooms()), idsWhere([&](const Room& room) { return !locked(room); }));
    EXPECT_TRUE(scene.find("m_hideLockLight")->isVisible());
    EXPECT_FALSE(scene.find("m_hideLockGray")->isVisible());

    // Despite its name, this handler hides the full tables, not the unlocked ones. With both
    // filters on, a table has to pass both.
    driver.tap("onHideUnlock");
    driver.step(1);
    EXPECT_EQ(ids(scene.rooms()), idsWhere([&](const Room& room) { return !locked(room) && !full(room); }));
    EXPECT_EQ(scene.desks().deskCount(), std::ssize(scene.rooms()));

    // A second tap switches the filter off: locked tables come back unless they are full, for the
    // other filter is still on.
    driver.tap("onHideLock");
    driver.step(1);
    EXPECT_EQ(ids(scene.rooms()), idsWhere([&](const Room& room) { return !full(room); }));
    EXPECT_TRUE(scene.find("m_hideLockGray")->isVisible());

    // A list that comes while a filter is on shows every table, and the filter's look stays.
    driver.step(16);
    clientState().roomList.OnRequestRoomBaseDataList(enumGameRoomType::SelfCreated, 0);
    driver.step(1);
    EXPECT_EQ(ids(scene.rooms()), idsWhere([](const Room&) { return true; }));
    EXPECT_TRUE(scene.find("m_hideUnlockLight")->isVisible());
}

TEST_F(NearbyTables, WithoutTablesTheEmptyLabelShowsAndNothingStarts) {
    servers.rooms().clear();
    LocalCompareScene& scene = open();
    EXPECT_TRUE(scene.find("emptyState")->isVisible());
    EXPECT_TRUE(driver.hasText("当前没有自建牌桌"));
    EXPECT_FALSE(scene.desks().touchOptions()) << "an empty strip takes no touches";
    EXPECT_FALSE(scene.find("ownerPanel")->isVisible());

    // Drops what opening the scene has sent, so the count below covers the tap alone.
    servers.room().requests().clear();
    driver.tap("onFastStart");
    driver.step(1);
    EXPECT_EQ(servers.room().requests().count<Proto::stEnterRoomC>(), 0);
    EXPECT_TRUE(driver.findKind<LocalCompareScene>());
}

TEST_F(NearbyTables, TheOwnersHeadOpensHisProfile) {
    open();
    // The first room is the one in view right after opening, so the head belongs to its owner.
    const Room* first = ownRooms().front();
    driver.tap("onClickHead");
    driver.step(1);
    const auto* profile = driver.findKind<OthersInfoLayer>();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(profile->user());
    EXPECT_EQ(profile->user()->id, first->owner->account);
    saveScreen("nearby_tables_owner");
}

TEST_F(NearbyTables, TheButtonsOpenTheDialogTheShopAndTheInputBarAndBackLeadsToTheMainMenu) {
    open();
    // Each view is closed with back before the next button is tapped. Only the last back, with
    // nothing left open on top, leaves the scene itself.
    driver.tap("onCreateRoom");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CreateRoomDialog>());
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CreateRoomDialog>());

    driver.tap("onPay");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CShopLayer>());
    driver.back();
    driver.step(1);

    driver.tap("onEdit");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<TalkLayer>());
    driver.back();
    driver.step(1);

    driver.back();
    waitFor("the main menu", [] { return currentScene() == SceneType::MainMenu; });
    driver.step(1);
    EXPECT_FALSE(driver.findKind<LocalCompareScene>());
}

/// Which tables are locked and which filled before the game starts, and the index of the table that fast start
/// enters; -1 for none.
struct FastStartCase {
    std::vector<int> locked;
    std::vector<int> filled;
    int entered;
};

// Only the parameter interface is added, as the fixture already brings the test base class; a
// second one would make it ambiguous.
class NearbyFastStart : public testing::WithParamInterface<FastStartCase>, public NearbyTables {};

// The stand-in's tables: 0 open and empty, 1 locked, 2 full, 3 open, 4 locked and full, 5 the player's own.
TEST_P(NearbyFastStart, EntersTheFirstTableWithASeatThatIsOpenOrThePlayersOwn) {
    std::vector<Room*> rooms = ownRooms();
    ASSERT_EQ(rooms.size(), 6u);
    ASSERT_EQ(rooms[5]->owner->account, servers.player().account);
    for (const int index : GetParam().locked) rooms.at(static_cast<std::size_t>(index))->isOpen = false;
    for (const int index : GetParam().filled) {
        Room& room = *rooms.at(static_cast<std::size_t>(index));
        // Seats as many regulars as the table has places, which leaves no seat for the player.
        servers.rooms().seatRegulars(room, room.capacity);
    }
    open();
    servers.room().requests().clear();
    driver.tap("onFastStart");
    if (GetParam().entered < 0) {
        // There is no event to wait for when nothing should happen, so time is given for a wrong
        // request to show up.
        driver.step(3);
        EXPECT_EQ(servers.room().requests().count<Proto::stEnterRoomC>(), 0);
        EXPECT_TRUE(driver.findKind<LocalCompareScene>());
        return;
    }
    // Waits for both sides: the scene can change before the server has a table, and the next line
    // dereferences that table.
    waitFor("the table", [&] { return currentScene() == SceneType::Table && servers.room().table(); });
    EXPECT_EQ(servers.room().table()->room().id, rooms.at(static_cast<std::size_t>(GetParam().entered))->id);
    EXPECT_EQ(LoadingLayer::s_eJoinGameType, JoinGameType::MainMenu);
    waitFor("a seat", [] { return clientState().getSelfSeat() != 0; });
}

// With nothing changed, table 0 is entered. With 0 locked, 1 is locked and 2 full, so 3 is next.
// With 0, 3 and 5 locked, only 5 remains, since its owner may enter it locked. With 0 and 3 locked
// and 5 filled, none is left, hence -1.
INSTANTIATE_TEST_SUITE_P(Tables, NearbyFastStart,
                         testing::Values(FastStartCase{{}, {}, 0}, FastStartCase{{0}, {}, 3},
                                         FastStartCase{{0, 3, 5}, {}, 5}, FastStartCase{{0, 3}, {5}, -1}));

class NearbyTablesAtWidth : public testing::WithParamInterface<int>, public NearbyTables {
protected:
    // The parameter is already set when the fixture is built, so it can choose the width that the
    // base class needs.
    NearbyTablesAtWidth() : NearbyTables(static_cast<float>(GetParam())) {}
    // The width goes into the name, or the pictures of the three widths would overwrite each
    // other.
    void save(std::string_view name) { saveScreen(fmt::format("{}_{}", name, GetParam())); }
};

TEST_P(NearbyTablesAtWidth, Full) {
    open();
    // An empty label means that the owner's details have not come yet, and the picture should show
    // them.
    waitFor("the owner", [this] { return !shownOwner().empty(); });
    driver.step(1);
    save("nearby_tables");
}

TEST_P(NearbyTablesAtWidth, Empty) {
    servers.rooms().clear();
    // With no tables there is no owner to wait for, so the picture is taken as soon as the scene
    // is open.
    open();
    save("nearby_tables_empty");
}

INSTANTIATE_TEST_SUITE_P(Widths, NearbyTablesAtWidth, testing::Values(960, 1136, 1400));

}  // namespace
