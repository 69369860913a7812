// The earlier login screen, which only the driver opens.
#include "account/start/LoginLayer.h"
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/ServerUrls.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "support/Journey.h"

namespace {

class OlderLogin : public Journey {
protected:
    LoginLayer* open() {
        launch();
        waitFor("the login scene", [&] { return driver.find("m_appVersion"); });
        EXPECT_TRUE(ScreenTable::shared().open("LoginLayer"));
        driver.step(1);
        return driver.findKind<LoginLayer>();
    }

    void TearDown() override {
        ServerRow::s_nSelectIndex = 2;
        Journey::TearDown();
    }
};

TEST_F(OlderLogin, TheFourthServerTakesRowThreeAndDisablesOnlyItsButton) {
    LoginLayer* layer = open();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(driver.find("m_btnServer1")) << "the server buttons start hidden";
    layer->setServerBtnActive(3);
    EXPECT_EQ(ServerRow::s_nSelectIndex, 3);
    for (int k = 1; k <= 5; ++k) {
        const auto* button = dynamic_cast<engine::Button*>(layer->find(fmt::format("m_btnServer{}", k)));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isEnabled(), k != 4) << k;
    }
    saveScreen("older_login");
}

// The hidden account window's download link lies over the login button, so the touch that the layer ignores is the
// button's: it logs in once, and nothing else may tap the scene while the login runs.
TEST_F(OlderLogin, ATouchOnTheHiddenDownloadLinkIsLeftToTheLoginButtonBeneath) {
    LoginLayer* layer = open();
    ASSERT_TRUE(layer);
    const auto* link = layer->find("_labelDownload");
    const auto* button = driver.find("onLogin");
    ASSERT_TRUE(button && button->isShowing());
    const engine::Point point = link->worldBox().center();
    ASSERT_TRUE(button->worldBox().contains(point));
    auto& input = engine::Director::shared().input();
    input.touch(engine::TouchPhase::Began, point);
    EXPECT_NE(link->color(), (engine::Color{0, 204, 204, 255})) << "the hidden link took the touch";
    input.touch(engine::TouchPhase::Ended, point);
    waitFor("the main menu", [] { return currentScene() == SceneType::MainMenu; });
}

}  // namespace
