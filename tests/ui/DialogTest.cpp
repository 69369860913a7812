/*
 * Drives the dialogs, the wait indicator, toasts, tips and the sprite sheet loader through
 * simulated touches, the back key and stepped time. A button beneath them counts the taps that get
 * through, which is how the tests tell whether something on top swallows a touch. The dialogs,
 * indicator and toasts are reached through static calls, so a test names no instance and looks for
 * the result in the scene. Sheets are requested first and arrive on a later step, so the order of
 * hold, load, release and step matters in the last two tests.
 */
#include "common/Routes.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "state/activity/GameActivity.h"
#include "support/EventRecorder.h"
#include "ui/UiTest.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"
#include "ui/dialogs/TwoBtnDialog.h"
#include "ui/dialogs/generalTips.h"

using namespace engine;

namespace {

class DialogTest : public UiTest {
protected:
    // Replaces the log-out route with a counter, so a dialog that logs out ends no session. The
    // button goes near a corner, clear of the boxes that open in the middle.
    DialogTest() {
        routes().session.logOut = [this](bool) { ++logOuts; };
        auto* beneath = show<Button>("button_round.png");
        beneath->setPosition(kBeneath);
        beneath->onTap([this] { ++tapsBeneath; });
    }

    static constexpr Point kBeneath{60, 60};
    int logOuts = 0;
    int tapsBeneath = 0;
};

TEST_F(DialogTest, TheCommonDialogOutlastsASceneChangeAndYieldsOnlyToItsPriority) {
    ProgressHUD::show("请稍候");
    QxDialog::show("网络连接已断开，请检查网络设置后重新登录。", "确定", enumQxDlgCallBackType::Plain, 1);
    // Shown without a priority, so it must not displace the dialog above, which was given 1. The
    // check after the scene change still finds the first text.
    QxDialog::show("不重要", "确定");
    driver.touch(kBeneath);
    saveScreen("dialog_common");
    EXPECT_FALSE(ProgressHUD::isShown());
    EXPECT_EQ(tapsBeneath, 0);

    Director::shared().replaceScene(make<Scene>());
    driver.step();
    EXPECT_TRUE(driver.hasText("网络连接已断开"));
    driver.tap("okButton");
    EXPECT_FALSE(QxDialog::isShown());
    EXPECT_EQ(audio.effects.size(), 1u);
}

// One log-out comes from showing the dialog and the second from closing it with the back key. The
// hide() that follows finds nothing open and must not add a third.
TEST_F(DialogTest, ALogOutDialogLogsOutWhenShownAndClosedButNotAfterwards) {
    QxDialog::show("账号在别处登录", "确定", enumQxDlgCallBackType::LogOut);
    EXPECT_EQ(logOuts, 1);
    driver.back();
    QxDialog::hide();
    EXPECT_EQ(logOuts, 2);
}

// The same dialog is closed twice: by the back key, which must leave no rain, and then by its
// button, which starts it. The rain has five seconds to take itself off the scene.
TEST_F(DialogTest, OnlyAButtonStartsTheChipRainWhichThenRemovesItself) {
    QxDialog::show("获得 5000 筹码", "好", enumQxDlgCallBackType::ChipRain);
    driver.back();
    EXPECT_FALSE(driver.find("chipRain"));

    QxDialog::show("获得 5000 筹码", "好", enumQxDlgCallBackType::ChipRain);
    EXPECT_FALSE(driver.find("express"));
    driver.tap("closeButton");
    driver.step(1.2);
    saveScreen("effect_chip_rain");
    EXPECT_TRUE(driver.find("chipRain"));
    EXPECT_TRUE(driver.stepUntil([&] { return !driver.find("chipRain"); }, 5));
}

TEST_F(DialogTest, TheTwoButtonDialogAnswersOnceWithItsOwnCopyOfTheData) {
    std::vector<std::size_t> answers;
    auto data = std::make_unique<std::array<std::byte, 157>>();
    // The array starts out as zeros, so counting zero bytes in the handler's copy gives 157 when
    // all of it arrived.
    const auto dialog = TwoBtnDialog::create(
        scene(), {}, [&](auto copy) { answers.push_back(std::ranges::count(copy, std::byte{})); }, *data);
    // The source is freed before a button is pressed. A dialog that kept a reference to it would
    // read freed memory when it answers.
    data.reset();
    dialog->setDesc("棋叔 邀请你加入牌桌，是否前往？");
    dialog->setRightBtnTitle("前往");
    driver.step(0.5);
    saveScreen("dialog_two_buttons");

    driver.touch(kBeneath);
    driver.tap("m_right_btn");
    // The second tap comes before any time has passed, while the dialog may still be on its way
    // out. It must not answer again, so the list holds a single 157.
    driver.tap("m_right_btn");
    driver.step(0.5);

    EXPECT_EQ(answers, std::vector<std::size_t>{157});
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_FALSE(dialog->isOnStage());
}

TEST_F(DialogTest, TheTwoButtonDialogCallsNothingForAnOwnerThatLeftOrWhenItTimesOut) {
    const TwoBtnDialog::Handler fail = [](auto) { ADD_FAILURE(); };
    Node* owner = show<Node>();
    TwoBtnDialog::create(owner, fail, fail);
    // The dialog was created for this node. Once the node has left the scene, a press on the
    // dialog's button must not reach a handler that may use it.
    owner->removeFromParent();
    driver.step(0.5);
    driver.tap("m_left_btn");

    const auto timed = TwoBtnDialog::create(nullptr, fail, fail);
    timed->setDelayAutoClose(1);
    // The later delay replaces the earlier one: after 2 seconds the dialog still shows, though the
    // first delay of 1 has run out, and after 3.5 it is gone.
    timed->setDelayAutoClose(3);
    driver.step(2);
    EXPECT_TRUE(timed->isShowing());
    driver.step(1.5);
    EXPECT_FALSE(timed->isOnStage());
}

// A minimal dialog whose hide() merely runs a hook and does not close it. A test can thus see when
// another dialog asks it to hide, and act in the middle of that call.
struct Sample : Dialog {
    Sample() { loadLayout("generalTips"); }
    void bind(LayoutBindings& layout) override { bindFrame(layout, "bg", ""); }
    void hide() override { onHide(); }
    std::function<void()> onHide = [] {};
};

// Hiding the first dialog drops the last reference to the second, while the new dialog is still
// going through those it has to hide. The walk must survive the loss and not call hide() on the
// destroyed one, whose hook would fail the test.
TEST_F(DialogTest, ANewDialogHidesTheOthersEvenWhenThatDestroysSome) {
    Ref<Sample> first = make<Sample>(), second = make<Sample>();
    int hidden = 0;
    first->onHide = [&] {
        ++hidden;
        second = nullptr;
    };
    second->onHide = [] { ADD_FAILURE(); };

    make<Sample>();

    EXPECT_EQ(hidden, 1);
}

TEST_F(DialogTest, APopupClosesOnATouchBesideItsBoxOnly) {
    const auto popup = make<Sample>();
    popup->open();
    driver.step(0.5);
    driver.touch(windowSize().center());
    EXPECT_FALSE(popup->isClosing());

    // The touch beside the box closes the popup and is used up by that, so the button lying at the
    // same point counts nothing.
    driver.touch(kBeneath);
    driver.step(0.5);
    EXPECT_FALSE(popup->isOnStage());
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(DialogTest, TheWaitIndicatorBlocksTouchesAndSendsTheAppBackOnTheBackKey) {
    int sentBack = 0;
    routes().platform.moveTaskToBack = [&] { ++sentBack; };
    // Hiding an indicator that is not shown must do no harm. The two shows after it are not
    // counted either: the single hide() at the end is enough to let touches through again.
    ProgressHUD::hide();
    ProgressHUD::show("正在登录");
    ProgressHUD::show("正在登录，请稍候...");
    driver.step(1.5);
    saveScreen("dialog_wait");
    driver.touch(kBeneath);
    driver.back();
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_EQ(sentBack, 1);

    ProgressHUD::hide();
    driver.touch(kBeneath);
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(DialogTest, TheWaitIndicatorGivesUpOnAnAnswerThatNeverComes) {
    ProgressHUD::show("正在进入牌桌");
    // The check here at 39 seconds and the one at 41 enclose the time limit. Giving up also has to
    // tell the player, hence the text looked for at the end.
    driver.step(39);
    EXPECT_TRUE(ProgressHUD::isShown());
    driver.step(2);
    EXPECT_FALSE(ProgressHUD::isShown());
    EXPECT_TRUE(driver.hasText("请求超时"));
}

TEST_F(DialogTest, ANewToastReplacesTheOldAndLetsTouchesThrough) {
    MyToast::sendeToast("第一条");
    MyToast::sendeToast("购买成功，筹码已到账 😀");
    // An empty text must neither show a toast nor remove the one before it, which is still found
    // below.
    MyToast::sendeToast("");
    driver.step(1);
    saveScreen("toast");
    driver.touch(kBeneath);
    EXPECT_FALSE(driver.hasText("第一条"));
    EXPECT_TRUE(driver.hasText("购买成功"));
    EXPECT_EQ(tapsBeneath, 1);

    driver.step(1.6);
    EXPECT_FALSE(driver.find("toast"));
}

TEST_F(DialogTest, TheTipsScrollOnADragAndCloseOnATapThatReachesNothingBeneath) {
    GameActivityProperty activity;
    activity.explains.assign(20, {"活动期间，在中级场打满二十局即可领取奖励。", kWhite, 24});
    generalTips::show(scene())->showActivityRule(activity);
    driver.drag({568, 250}, {568, 400});
    // A drag must not count as the closing tap: the tips are still there after a move of 150
    // units, and go with the plain touch that follows.
    ASSERT_TRUE(driver.findKind<generalTips>());
    driver.touch(kBeneath);
    EXPECT_FALSE(driver.findKind<generalTips>());
    EXPECT_EQ(tapsBeneath, 0);

    generalTips::show(scene())->showMasterIntro();
    saveScreen("dialog_tips");
}

TEST_F(DialogTest, SheetsLoadInTheBackgroundAndTwoUnloadsInAFrameBothCount) {
    using enum enumSpriteFileType;
    CSpriteFileManager& sheets = *CSpriteFileManager::shareSpriteFileManager();
    EventRecorder events;
    sheets.HoldDesktopSprites();
    sheets.LoadDesktopSpriteTexture();
    sheets.LoadCommonSpriteTextures();
    // The load calls return before the sheets are there. This is checked before the step, since
    // the next one brings in all five.
    EXPECT_TRUE(sheets.isCommonLoading());
    driver.step();
    EXPECT_FALSE(sheets.isCommonLoading());
    EXPECT_EQ(events.count(Event::SpriteSheetLoaded), 5);

    sheets.ReleaseDesktopSprites();
    // Both unloads are asked for before a step runs, so the second request must not overwrite the
    // first.
    sheets.ClearSpriteTextures();
    driver.step();
    EXPECT_FALSE(sheets.isLoaded(Desk) || TextureCache::shared().find("Images/desk.png"));
    EXPECT_TRUE(sheets.isLoaded(General4));
}

TEST_F(DialogTest, TheDesksSheetGoesWithItsLastHolderEvenWhileItIsStillBeingRead) {
    using enum enumSpriteFileType;
    CSpriteFileManager& sheets = *CSpriteFileManager::shareSpriteFileManager();
    // A sheet leaves traces in three places: the manager's record, the texture cache and the frame
    // cache. Looking at one alone would miss a picture that is still held in another.
    const auto gone = [&] {
        return !sheets.isLoaded(Desk) && !TextureCache::shared().find("Images/desk.png") &&
               !FrameCache::shared().find("menu_row_pressed.png");
    };
    // A join and the table after it: the sheet stays until the second lets go.
    sheets.HoldDesktopSprites();
    sheets.LoadDesktopSpriteTexture();
    driver.step();
    // The second hold comes before the first release, so the holders go from one to two and back
    // to one, never to zero. In the other order the sheet would be dropped between the join and
    // the table.
    sheets.HoldDesktopSprites();
    sheets.ReleaseDesktopSprites();
    driver.step();
    EXPECT_TRUE(sheets.isLoaded(Desk));
    sheets.ReleaseDesktopSprites();
    driver.step();
    EXPECT_TRUE(gone());

    // A join that ends before its sheet has come.
    EventRecorder events;
    sheets.HoldDesktopSprites();
    sheets.LoadDesktopSpriteTexture();
    // No step runs between the request and the release, so the read is still under way when its
    // last holder goes. The two steps after it give a late result time to arrive, and it must be
    // thrown away without an event.
    sheets.ReleaseDesktopSprites();
    driver.step();
    driver.step();
    EXPECT_TRUE(gone());
    EXPECT_EQ(events.count(Event::SpriteSheetLoaded), 0);
}

}  // namespace
