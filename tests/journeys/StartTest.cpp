// From the start of the program to the main menu, at every width.
#include "common/SceneManager.h"
#include "support/Journey.h"

namespace {

// Follows one run from the launch through logo, splash and login to the main menu, with a single
// tap on the way, and saves a picture of each scene under its name and width.
class Start : public testing::WithParamInterface<int>, public Journey {
protected:
    Start() : Journey(static_cast<float>(GetParam())) {}

    void save(std::string_view scene) { saveScreen(fmt::format("{}_{}", scene, GetParam())); }
};

TEST_P(Start, OnePressLeadsFromTheLogoToTheMainMenu) {
    launch();
    driver.step();
    EXPECT_TRUE(driver.hasPicture("logoBack.jpg"));
    save("logo");

    waitFor("the splash", [&] { return driver.find("logo"); });
    // The splash is still up at 5.8 seconds and gone at 6.2.
    driver.step(5.8);
    EXPECT_EQ(currentScene(), SceneType::Splash);
    save("splash");
    driver.step(0.4);
    ASSERT_EQ(currentScene(), SceneType::Login);
    save("login");

    driver.tap("_SeverLoginNone");
    // 123,456 chips in units of ten thousand are 12.3456, cut to two places and not rounded up to
    // 12.35.
    waitForText("12.34万");
    driver.step(4);
    EXPECT_EQ(driver.text("nikeNameLable"), servers.player().name);
    EXPECT_THAT(driver.get("m_selfHead")->pictureName(), testing::StartsWith("small_head"));
    EXPECT_TRUE(driver.get("headList")->find("kuang"));
    EXPECT_TRUE(driver.hasText("欢迎来到duve的世界"));
    save("main_menu");
}

INSTANTIATE_TEST_SUITE_P(Widths, Start, testing::Values(960, 1136, 1400));

}  // namespace
