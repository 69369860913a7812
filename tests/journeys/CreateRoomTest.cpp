// The dialog that opens a table of the player's own: what its request carries, the chips it asks for, and the road
// from the answer to the new table.
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "lobby/create/CreateRoomDialog.h"
#include "proto/RoomEntry.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

using Proto::stCreateRoomC;
using Proto::stCreateRoomResult;

// Drives the create-room dialog by touches on the client's screen and reads the outcome from the
// requests the login server recorded. open() comes first, since turn() and create() act on the
// dialog it shows. A test then compares the fields of the request with what it picked.
class CreateRoom : public Journey {
protected:
    // Logs in only when the client is not at a table, so a test whose player already sits can open
    // the dialog over that table and keep the seat.
    CreateRoomDialog* open() {
        if (currentScene() != SceneType::Table) logIn();
        EXPECT_TRUE(ScreenTable::shared().open("CreateRoomDialog"));
        driver.step(1);
        return driver.findKind<CreateRoomDialog>();
    }

    /// Page by page, with the unhurried swipe of a finger that picks.
    void turn(JumpMenu* picker, int pages) {
        using engine::TouchPhase;
        engine::InputDispatcher& input = engine::Director::shared().input();
        const engine::Point centre = picker->worldBox().center();
        for (int page = 0; page < pages; ++page) {
            input.touch(TouchPhase::Began, centre);
            // Six moves of 25 points, 0.05 seconds apart, carry the finger 150 points to the left
            // in 0.3 seconds. The touch then ends where the last move left it.
            for (int move = 1; move <= 6; ++move) {
                driver.step(0.05);
                input.touch(TouchPhase::Moved, {centre.x - 25.f * static_cast<float>(move), centre.y});
            }
            input.touch(TouchPhase::Ended, {centre.x - 150, centre.y});
            driver.step(0.5);
        }
        // Counts from page 0, so the picker must still stand on its first page when this is
        // called: a second call on the same picker would fail here.
        EXPECT_EQ(picker->getCurPageIdx(), pages);
    }

    // The record is cleared first, so the request handed back can only come from this press. When
    // none was sent the result is a default-made request, so a test that asks whether one went out
    // counts the requests instead.
    stCreateRoomC create() {
        servers.login().requests().clear();
        driver.tap("onCreate");
        driver.step(0.2);
        return servers.login().requests().last<stCreateRoomC>().value_or(stCreateRoomC{});
    }
};

TEST_F(CreateRoom, TheDefaultsReachTheRequestAndTheAnswerLeadsToTheNewTable) {
    open();
    saveScreen("create_room_dialog");
    EXPECT_TRUE(driver.hasText("400/2000"));
    EXPECT_TRUE(driver.hasText("10/20"));
    EXPECT_TRUE(driver.hasText("1小时"));

    const stCreateRoomC request = create();
    ASSERT_EQ(servers.login().requests().of(stCreateRoomC::id).at(0).size(), 108u);
    // EXPECT_EQ takes its arguments by reference; adding 0 hands it a plain number instead of the
    // message's own field.
    EXPECT_EQ(request.locked + 0, 1);
    EXPECT_EQ(request.capacity + 0, 9);
    EXPECT_EQ(request.bigBlind + 0, 20u);
    // With a big blind of 20, a multiple of 100 gives 20 * 100 = 2000, the upper figure of the
    // 400/2000 shown in the dialog. The lower one is 20 big blinds.
    EXPECT_EQ(request.carryMultiple + 0, 100);
    EXPECT_EQ(request.seconds + 0, 3600u);

    // Waits for the room server's table as well as for the scene, because the next line follows
    // the pointer that table() returns.
    waitFor("the new table", [&] { return currentScene() == SceneType::Table && servers.room().table(); });
    const standin::Room& room = servers.room().table()->room();
    EXPECT_EQ(room.type, Proto::ServerRoomType::SelfCreated);
    EXPECT_EQ(room.capacity, 9);
    EXPECT_EQ(room.stakes.smallBlind, 10);
    const Proto::RoomID created = room.id;
    EXPECT_EQ(CreateRoomDialog::getRoomId(), created);

    // The next request names the room that the last answer led into.
    waitFor("a seat", [] { return clientState().getSelfSeat() != 0; });
    driver.step(2);
    open();
    EXPECT_EQ(create().lastRoomID + 0, created);
}

TEST_F(CreateRoom, TurnedPagesLockAndSeatsReachTheRequest) {
    CreateRoomDialog* dialog = open();
    turn(dialog->blindPicker(), 3);
    turn(dialog->timePicker(), 2);
    for (const JumpMenu* picker : {dialog->blindPicker(), dialog->timePicker()}) {
        // The picker's page index is also the index of the page's node among the menu's children.
        const engine::Node& shown = *picker->menu()->children().at(static_cast<std::size_t>(picker->getCurPageIdx()));
        EXPECT_TRUE(shown.find("m_leftLine")->isVisible() && shown.find("m_rightLine")->isVisible())
            << "the page on show is framed by its own lines";
    }
    driver.tapText("否");
    driver.tapText("5人");
    // Tapped after the five seats on purpose: had this tap any effect, it would take the choice
    // away from them. The checks below want both marks of the two-seat option hidden and five
    // still chosen.
    driver.tapText("2人");
    driver.step(0.5);
    EXPECT_FALSE(dialog->find("m_2personChecked")->isVisible());
    EXPECT_FALSE(dialog->find("m_2personUnchecked")->isVisible());
    EXPECT_TRUE(dialog->find("m_noChecked")->isVisible());
    EXPECT_FALSE(dialog->find("m_yesChecked")->isVisible());
    EXPECT_TRUE(dialog->find("m_5personChecked")->isVisible());
    EXPECT_FALSE(dialog->find("m_9personChecked")->isVisible());

    const stCreateRoomC request = create();
    EXPECT_EQ(request.locked + 0, 0);
    EXPECT_EQ(request.capacity + 0, 5);
    // 4000 / 20 is a big blind of 200, three pages on from the default 20. Two pages on from one
    // hour is 3 * 3600 = 10800 seconds.
    EXPECT_EQ(request.bigBlind + 0, 4000u / 20);
    EXPECT_EQ(request.seconds + 0, 3u * 3600);
}

TEST_F(CreateRoom, ChipsOfTwentyBigBlindsAreEnoughAndOneLessOpensTheShopQuestion) {
    // 399 chips, one short of the 400 that twenty big blinds of 20 come to. It is set before
    // open() logs in, so the client starts out with this number.
    servers.player().chips = 20 * 20 - 1;
    open();
    driver.tap("onCreate");
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<stCreateRoomC>(), 0);
    ASSERT_TRUE(driver.findKind<TwoBtnDialog>());
    EXPECT_TRUE(driver.hasText("所带筹码不足！"));
    saveScreen("create_room_short_of_chips");
    driver.tapText("充值");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CShopLayer>());
    driver.back();
    driver.step(1);

    servers.player().chips = 20 * 20;
    servers.login().tellChips();
    driver.step(1);
    create();
    EXPECT_EQ(servers.login().requests().count<stCreateRoomC>(), 1);
}

TEST_F(CreateRoom, TheServerRefusesWhatTheChipsDoNotCoverWithAToast) {
    open();
    servers.player().chips = 100;  // behind the client's back
    // The client still counts with the chips it had at login, so its own check lets the request go
    // out and the refusal comes from the server.
    create();
    waitForText("所带筹码不足！", 5);
    driver.step(2);
    // The refusal reaches the player as text alone: no result message is sent, and so the client
    // must not start loading a table.
    EXPECT_EQ(servers.login().sent().count<stCreateRoomResult>(), 0);
    EXPECT_TRUE(driver.findKind<CreateRoomDialog>()) << "the dialog stays open after sending";
    EXPECT_NE(currentScene(), SceneType::Loading);
}

TEST_F(CreateRoom, TheBackKeyClosesItAndATouchBesideItDoesNothing) {
    open();
    driver.touch({10, 10});
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CreateRoomDialog>());
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CreateRoomDialog>());
}

}  // namespace
