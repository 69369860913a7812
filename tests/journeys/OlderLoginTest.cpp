// The earlier login screen, which only the driver opens.
#include "account/start/LoginLayer.h"
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/ServerUrls.h"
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

TEST_F(OlderLogin, ItsButtonLogsInAndATouchOnTheHiddenDownloadLinkDoesNothing) {
    LoginLayer* layer = open();
    ASSERT_TRUE(layer);
    const auto* link = layer->find("_labelDownload");
    const engine::Color before = link->color();
    driver.touch(link->worldBox().center());
    driver.step(0.2);
    EXPECT_EQ(link->color(), before);
    driver.tap("onLogin");
    waitFor("the main menu", [] { return currentScene() == SceneType::MainMenu; });
}

}  // namespace
