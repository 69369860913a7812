// The screenshot share, which the driver opens: a picture of the running scene in a photo frame, with its shares.
#include <filesystem>

#include "desktop/driver/DriveProtocol.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "net/CDownLoadFile.h"
#include "social/share/CCameraShareLayer.h"
#include "social/share/ShareDialog.h"
#include "support/Journey.h"
#include "ui/base/Screenshots.h"

using testing::Contains;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class CameraShare : public Journey {
protected:
    CCameraShareLayer& open() {
        logIn();
        driver.step(1);
        audio.effects.clear();
        EXPECT_EQ(DriveProtocol{driver}.answer("open CCameraShareLayer"), R"({"ok":true})");
        driver.step(0.1);
        return *driver.findKind<CCameraShareLayer>();
    }
};

TEST_F(CameraShare, ThePictureShrinksIntoItsFrameWithAFlashAndTheShutter) {
    CCameraShareLayer& share = open();
    EXPECT_THAT(audio.effects, Contains(StartsWith("shutter")));
    ASSERT_TRUE(share.picture());
    // The frame takes the window's proportions at its height of 300 and a margin of 20 all round.
    EXPECT_NEAR(share.frame().width(), 1136.f * 320 / 640, 0.01);
    EXPECT_EQ(share.frame().height(), 320);
    driver.step(1.5);
    EXPECT_NEAR(share.picture()->scaleX(), (share.frame().width() - 20) / 1136, 0.001);
    saveScreen("camera_share");

    // Until a little after the picture starts to move, a tap beside the box is no way out.
    EXPECT_TRUE(share.isClosable());
    driver.touch({10, 10});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CCameraShareLayer>());
}

TEST_F(CameraShare, ATapBesideTheBoxWhileThePictureMovesKeepsItOpen) {
    open();
    driver.touch({10, 10});
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CCameraShareLayer>());
}

TEST_F(CameraShare, WithoutAPictureOnlyTheFrameShows) {
    logIn();
    const auto share = CCameraShareLayer::create(nullptr, CCameraShareLayer::Kind::Table);
    engine::runningScene()->addChild(share);
    driver.step(2);
    EXPECT_FALSE(share->picture());
    EXPECT_EQ(share->frame().size(), (engine::Size{560, 300}));
}

TEST_F(CameraShare, TheAlbumTappedAtOnceWaitsForThePictureToBeWritten) {
    logIn();
    std::filesystem::remove(Utilities::getShareImageFile());
    ASSERT_EQ(DriveProtocol{driver}.answer("open CCameraShareLayer"), R"({"ok":true})");
    ASSERT_TRUE(driver.findKind<CCameraShareLayer>()) << "the panel shows in the frame of the touch";
    EXPECT_FALSE(std::filesystem::exists(Utilities::getShareImageFile())) << "written off the opening frame";
    driver.tap("onSave");
    EXPECT_THAT(java.callsOf("onRequestSavePhoto"), SizeIs(0));
    driver.step(1);
    EXPECT_THAT(java.callsOf("onRequestSavePhoto"), SizeIs(1));
    EXPECT_GT(std::filesystem::file_size(Utilities::getShareImageFile()), 0u);
}

TEST_F(CameraShare, ItsOpeningFrameDrawsTheSceneOnceAndWritesWhatThePlayerSaw) {
    logIn();
    driver.step(1);
    const engine::Image seen = driver.picture();
    std::filesystem::remove(Utilities::getShareImageFile());
    ASSERT_EQ(DriveProtocol{driver}.answer("open CCameraShareLayer"), R"({"ok":true})");
    // The flash covers the window at first, and nothing beneath it is drawn to the screen.
    const engine::Image opening = driver.picture();
    EXPECT_EQ(engine::Renderer::shared().statistics().quads, 1);
    EXPECT_EQ(opening.at(opening.width() / 2, opening.height() / 2), engine::kWhite);

    // The picture is read back a band of rows a frame, then written on the saver's thread.
    driver.step(0.5);
    const auto written = engine::Files::read(Utilities::getShareImageFile());
    ASSERT_TRUE(written);
    const auto picture = engine::Image::decode(*written);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), seen.width());
    ASSERT_EQ(picture->height(), seen.height());
    double difference = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const engine::Color a = picture->at(x, y);
            const engine::Color b = seen.at(x, y);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // What the encoding loses is some units a pixel.
    EXPECT_LT(difference / (3.0 * seen.width() * seen.height()), 5) << "the picture differs from the screen";
    driver.step(1);
    driver.picture();
    EXPECT_GT(engine::Renderer::shared().statistics().quads, 50) << "the panel and the scene show once the flash fades";
}

TEST_F(CameraShare, TheAlbumAndAFriendEachTakeThePictureAndCloseTheDialog) {
    open();
    driver.step(1.5);
    driver.tap("onSave");
    driver.step(1);
    EXPECT_THAT(java.callsOf("onRequestSavePhoto"), SizeIs(1));
    EXPECT_FALSE(driver.findKind<CCameraShareLayer>());

    DriveProtocol{driver}.answer("open CCameraShareLayer");
    driver.step(1.5);
    driver.findKind<CCameraShareLayer>()->find("shareFriendBtn");
    auto* share = driver.findKind<CCameraShareLayer>();
    // The friend button shows on no channel; the list that it opens is the friend share list.
    share->find("shareFriendBtn")->setVisible(true);
    driver.tap("shareFriendBtn");
    driver.step(1);
    auto* list = driver.findKind<ShareDialog>();
    ASSERT_TRUE(list);
    driver.tap(list->rows()[0]->find("shareButton"));
    driver.step(1);
    ASSERT_THAT(java.callsOf("onRequestShareToUser"), SizeIs(1));
    EXPECT_THAT(java.callsOf("onRequestShareToUser")[0], testing::HasSubstr("TamrelVeziv酣战中"));
    EXPECT_FALSE(driver.findKind<CCameraShareLayer>());
}

}  // namespace
