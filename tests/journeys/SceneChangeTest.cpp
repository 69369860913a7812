// What a server's message opens in the frame of a scene change, while the scene that leaves is still the running one.
#include "activity/relief/BrokeLayer.h"
#include "common/SceneManager.h"
#include "engine/scene/Director.h"
#include "proto/RoomEntry.h"
#include "proto/Seats.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

enum class Place { Menu, Table };

struct Case {
    const char* name;
    Place from;
    SceneType to;
    bool isInvitation;  ///< Else the player's own stand-up with his stack gone, which offers relief.
    bool shows;         ///< Over the scene that comes.
};

class SceneChange : public testing::WithParamInterface<Case>, public Journey {};

Proto::Bytes invitation() {
    static Proto::stInvitation message;
    message.roomID = 1'000'001;
    message.roomType = Proto::ServerRoomType::Junior;
    message.bigBlind = 2;
    message.inviter = "vorn1003";
    return Proto::bytesOf(message);
}

Proto::Bytes brokeStandUp() {
    static Proto::stUserStandUp message;
    message.charID = clientState().role().charID;
    message.seatID = static_cast<std::uint8_t>(clientState().getSelfSeat());
    message.isBroke = 1;
    // Enough away from the table that the menu itself offers no relief.
    message.chipsOutside = clientState().role().chips;
    return Proto::bytesOf(message);
}

TEST_P(SceneChange, APopupThatAMessageOpensGoesWhereItsPlaceSays) {
    const Case& c = GetParam();
    if (c.from == Place::Table) {
        sitDown();
        waitForOwnTurn();
    } else {
        logIn();
    }
    engine::Scene* leaving = engine::runningScene();
    ASSERT_TRUE(SceneManager::sharedSceneManager()->changeScene(c.to));
    ASSERT_EQ(engine::runningScene(), leaving);
    CCommandHandle::sharedCommondHandle()->HandleCommand(c.isInvitation ? invitation() : brokeStandUp());
    driver.step(1);

    ASSERT_EQ(currentScene(), c.to);
    ASSERT_NE(engine::runningScene(), leaving);
    const bool shown =
        c.isInvitation ? driver.findKind<TwoBtnDialog>() != nullptr : driver.findKind<BrokeLayer>() != nullptr;
    EXPECT_EQ(shown, c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneChange,
    testing::Values(Case{"InvitationIntoTheHall", Place::Menu, SceneType::MainHall, true, true},
                    Case{"InvitationAtTheLogin", Place::Menu, SceneType::Login, true, false},
                    Case{"TablesReliefIntoTheMenu", Place::Table, SceneType::MainMenu, false, false},
                    Case{"InvitationFromTheTable", Place::Table, SceneType::MainHall, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
