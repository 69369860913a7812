/*
 * Drives the update dialog, the download window and the app's active state through the callbacks
 * of the platform. An offer comes through java.offerUpdate or straight through nativeUpdateGame,
 * and the download's start, progress and end through callbacks of their own. Each test steps the
 * driver between a callback and what it expects of it, then reads the scene tree or the calls that
 * java recorded.
 */
#include "app/AppDelegate.h"
#include "common/SceneManager.h"
#include "common/device/Application.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/update/CDownloadLayer.h"
#include "platform/update/GameUpdateDialog.h"
#include "support/Stage.h"

using namespace Native;
using testing::SizeIs;

class Update : public Stage {
protected:
    Update() { AppDelegate::startServices(); }
};

TEST_F(Update, AnAcceptedOfferIsDownloadedInAWindowThatThenCloses) {
    java.offerUpdate(
        "2.5", "18.6 MB",
        "1. 新增俱乐部与好友赛，约上牌友随时开一桌\n2. 牌桌动画更流畅\n3. 修复了弱网下的重连问题\n4. 最后一行");
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findKind<GameUpdateDialog>(); }));
    EXPECT_TRUE(driver.hasText("最新版本 : V2.5"));
    saveScreen("update_offer");
    const auto* notes = driver.get<engine::ScrollView>("notesView");
    const engine::Point middle = notes->worldBox().center();
    driver.drag(middle, middle + engine::Point{0, 100});
    driver.step(1);
    EXPECT_GT(notes->offset().y, notes->minOffset().y);

    driver.tap("onUpdate");
    driver.step(1.3);
    EXPECT_EQ(driver.findKind<GameUpdateDialog>(), nullptr);
    saveScreen("update_download");
    // Back during the download asks the platform once to leave the game. The download goes on
    // meanwhile: the label still reaches 100% and the window then closes.
    driver.back();
    EXPECT_THAT(java.callsOf("eixtGame"), SizeIs(1));
    EXPECT_TRUE(driver.stepUntil([&] { return driver.text("persentLabel") == "100%"; }));
    EXPECT_TRUE(driver.stepUntil([&] { return !driver.findKind<CDownloadLayer>(); }));
}

TEST_F(Update, ANewMajorVersionCannotBeDeclined) {
    // The flag tells whether onCancel closes the dialog: 2.10.3 and a bare 3 go away, 3.0.1 stays.
    // The case that stays comes last, as its open dialog would still be found by a case after it.
    for (const auto& [version, declined] : {std::pair{"2.10.3", true}, {"3", true}, {"3.0.1", false}}) {
        nativeUpdateGame(version, "", "");
        driver.step();
        driver.tap("onCancel");
        driver.step();
        EXPECT_EQ(driver.findKind<GameUpdateDialog>() == nullptr, declined) << version;
    }
}

// The platform offers a version once: an offer that the player has not answered when the scene beneath it changes, as
// a login server that sends him back to the login changes it, would else never be seen again.
TEST_F(Update, AnUnansweredOfferOutlastsTheSceneItCameOver) {
    java.offerUpdate("3.0.1", "18.6 MB", "1. 牌桌动画更流畅");
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findKind<GameUpdateDialog>(); }));
    for (const SceneType next : {SceneType::Login, SceneType::Logo}) {
        SceneManager::sharedSceneManager()->changeScene(next);
        driver.step();
        ASSERT_NE(driver.findKind<GameUpdateDialog>(), nullptr) << static_cast<int>(next);
        EXPECT_EQ(driver.findKind<GameUpdateDialog>()->parent(), scene());
        EXPECT_TRUE(driver.hasText("最新版本 : V3.0.1"));
    }

    // A tap on onUpdate answers the offer, so the change of scene right after it must not bring
    // the dialog back or ask for the update twice.
    driver.tap("onUpdate");
    SceneManager::sharedSceneManager()->changeScene(SceneType::Login);
    driver.step(1);
    EXPECT_EQ(driver.findKind<GameUpdateDialog>(), nullptr);
    EXPECT_THAT(java.callsOf("updateGame"), SizeIs(1));
}

TEST_F(Update, ThereIsOneDownloadWindowWhateverTheOrderOfTheCallbacks) {
    // Progress and an end that come before a start leave nothing behind: the window opens at 0%,
    // not at 50%.
    nativeUpdating(50);
    nativeUpdateEnd();
    nativeUpdateStart();
    driver.step(1);
    EXPECT_EQ(driver.text("persentLabel"), "0%");

    // A second start while the window is open neither adds another window nor sets the 40 back to
    // 0.
    nativeUpdating(40);
    nativeUpdateStart();
    driver.step();
    EXPECT_THAT(scene()->children(), SizeIs(1));
    EXPECT_EQ(driver.get<engine::Progress>("m_progressSprite")->percent(), 40);

    // An end and a start with no step between them still leave one window, and 250 is shown as
    // 100%.
    nativeUpdateEnd();
    nativeUpdateStart();
    nativeUpdating(250);
    driver.step(1);
    EXPECT_THAT(scene()->children(), SizeIs(1));
    EXPECT_EQ(driver.text("persentLabel"), "100%");
}

using Activation = Update;

TEST_F(Activation, SoundReturnsASecondAfterTheAppUnlessItLeavesAgain) {
    // The app ends up inactive here, so the return in the middle must be called off; 2 seconds
    // would be long enough for it to take effect.
    for (const bool active : {false, true, false}) nativeApplicationActive(active);
    driver.step(2);
    EXPECT_FALSE(Utilities::s_bApplicationActive);
    nativeApplicationActive(true);
    // 0.8 and then 1.2 seconds in all lie on either side of the one second's delay.
    driver.step(0.8);
    EXPECT_FALSE(Utilities::s_bApplicationActive);
    driver.step(0.4);
    EXPECT_TRUE(Utilities::s_bApplicationActive);
}
