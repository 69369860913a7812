#include "common/SceneManager.h"

#include "common/Routes.h"
#include "common/device/Application.h"
#include "common/events/EventManager.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

using enum SceneType;

namespace {

class SceneManagerTest : public Stage {
protected:
    SceneManagerTest() {
        routes().app.createScene = [](SceneType type) -> engine::Ref<engine::Scene> {
            // Types after ClubHall get no scene, which is how type 11 below comes to be refused.
            if (type > ClubHall) return nullptr;
            const auto scene = engine::make<engine::Scene>();
            scene->setTag(static_cast<int>(type));
            return scene;
        };
    }

    static SceneType onStage() { return static_cast<SceneType>(scene()->tag()); }

    SceneManager& manager = *SceneManager::sharedSceneManager();
};

TEST_F(SceneManagerTest, SwitchesScenesAndTheirMusicByType) {
    manager.startWithScene(Splash);
    EXPECT_FALSE(audio.musicLoops);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.5f);

    manager.changeScene(Login);
    manager.changeScene(Login);
    manager.changeScene(MainMenu);
    // Four requests fall before a single frame. The refused one must leave both the current and
    // the previous scene as MainMenu and Login left them.
    manager.changeScene(static_cast<SceneType>(11));
    driver.step();

    EXPECT_EQ(onStage(), MainMenu);
    EXPECT_EQ(manager.m_eCurScene, MainMenu);
    EXPECT_EQ(manager.m_ePreScene, Login);
    EXPECT_EQ(audio.musicStarts, 2);
    EXPECT_TRUE(audio.musicLoops);
    EXPECT_TRUE(LogWatch::contains("no scene of type 11"));
}

TEST_F(SceneManagerTest, TheDelayedMainMenuComesUnlessAnotherSceneCameFirst) {
    manager.startWithScene(Table);
    manager.onDelayChangeMainScene();
    manager.changeScene(Loading);
    driver.step(2);
    EXPECT_EQ(onStage(), Loading);

    manager.onDelayChangeMainScene();
    // Loading is already the current scene, so this request is no change and must not cancel the
    // delayed main menu, as the real change from Table did above.
    manager.changeScene(Loading);
    driver.step(1);
    EXPECT_EQ(manager.m_eCurScene, MainMenu);
}

TEST_F(SceneManagerTest, TheLoginWatchdogBitesOnceAfterTenSecondsWithoutRoleData) {
    std::vector<int> reasons;
    routes().session.onSocketError = [&](int reason) { reasons.push_back(reason); };
    postEvent(Event::RoleDataAwaited);
    driver.step(9.9);
    postEvent(Event::RoleDataArrived);
    driver.step(20);
    EXPECT_TRUE(reasons.empty());

    postEvent(Event::RoleDataAwaited);
    // Thirty seconds would hold three periods of ten, so a single 2 shows that the watchdog does
    // not start again by itself.
    driver.step(30);
    EXPECT_EQ(reasons, std::vector{2});
}

TEST_F(SceneManagerTest, TheApplicationCountsAsActiveASecondAfterItsReturn) {
    Utilities::s_bApplicationActive = false;
    Utilities::onChangeApplicationActive(true);
    driver.step(0.9);
    EXPECT_FALSE(Utilities::s_bApplicationActive);
    driver.step(0.2);
    EXPECT_TRUE(Utilities::s_bApplicationActive);
}

}  // namespace
