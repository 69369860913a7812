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
        EXPECT_TRUE(ScreenTable::shared().open("LocalCompareScene"));
        waitFor("the nearby tables", [this] { return driver.findKind<LocalCompareScene>() != nullptr; });
        driver.step(1);
        LocalCompareScene* scene = driver.findKind<LocalCompareScene>();
        if (!scene) throw Driver::Error("the nearby tables have gone");
        return *scene;
    }

    /// The stand-in's self-built rooms, by id.
    std::vector<Room*> ownRooms() {
        std::vector<Room*> rooms;
        for (const Room* room : servers.rooms().ofType(RoomType::SelfCreated)) {
            rooms.push_back(servers.rooms().find(room->id));
        }
        return rooms;
    }

    static std::vector<Proto::RoomID> ids(const std::vector<Proto::tRoomBase>& rooms) {
        std::vector<Proto::RoomID> found;
        for (const auto& room : rooms) found.push_back(room.roomID);
        return found;
    }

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
    waitFor("the second owner", [&] { return shownOwner() == rooms[1]->owner->name; });
    EXPECT_EQ(driver.get<engine::Label>("m_showBlind")->text(), "25/50");
}

}  // namespace
