/*
 * Sends command lines to the driver's protocol and checks both the JSON answers and what really
 * happened on the stage. Buttons built by the fixture write their titles into a shared list when
 * tapped, so the order of taps can be compared. Commands act through touches, keys and game time,
 * as a player would. The clock stands still unless a command or the driver steps it.
 */
#include "desktop/driver/DriveProtocol.h"

#include "app/ScreenTable.h"

#include "desktop/InputLine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/io/JsonValue.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "support/Stage.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kOk = R"({"ok":true})";

class Driving : public Stage {
protected:
    // Several buttons may share a handler, so the title is what tells them apart in taps. The
    // position is the middle of the button's 100 by 60 box.
    Button* showButton(std::string_view handler, std::string title, Point position) {
        Button* button = show<Button>("", title);
        button->setSize({100, 60});
        button->setPosition(position);
        button->setHandlerName(handler);
        button->onTap([this, title] { taps.push_back(title); });
        return button;
    }

    DriveProtocol protocol{driver};
    std::vector<std::string> taps;
};

TEST_F(Driving, TapIsARealTouchOnTheTopmostVisibleNode) {
    showButton("ok", "lower", {100, 100});
    showButton("ok", "upper", {300, 100});
    showButton("ok", "hidden", {500, 100})->setVisible(false);
    // Three buttons answer to ok. The hidden one was added last but does not count, so the touch
    // goes to upper.
    EXPECT_EQ(protocol.answer("tap ok"), kOk);
    showButton("cover", "cover", {300, 100});
    // The tap aims at upper but lands on whatever lies on top at that point, which is now cover.
    // Extra spaces and the carriage return are ignored.
    EXPECT_EQ(protocol.answer("  tap   ok \r"), kOk);
    EXPECT_EQ(protocol.answer("touch 100.5 100"), kOk);
    // The drag starts on lower and lets go far above it, so it adds no tap.
    EXPECT_EQ(protocol.answer("drag 100 100 100 400"), kOk);
    EXPECT_THAT(taps, ElementsAre("upper", "cover", "lower"));
    EXPECT_THAT(driver.texts(), ElementsAre("lower", "upper", "cover"));
}

TEST_F(Driving, HoldPressesForGameTimeAndLetsGoOnTheNode) {
    Button* button = showButton("voice", "按住说话", {300, 100});
    std::vector<std::string> events;
    button->on(ControlEvent::TouchDown, [&] { events.push_back(fmt::format("down {}", Clock::unixSeconds())); });
    button->on(ControlEvent::TouchUpInside, [&] { events.push_back(fmt::format("up {}", Clock::unixSeconds())); });
    EXPECT_EQ(protocol.answer("hold voice 3"), kOk);
    const auto start = TestWorld::kStartTime;
    // The press is noted at the start time and the release exactly three seconds of game time
    // later. The release counts as inside because the finger never left the button.
    EXPECT_THAT(events, ElementsAre(fmt::format("down {}", start), fmt::format("up {}", start + 3)));
}

TEST_F(Driving, OpenPutsARegisteredScreenOverTheRunningScene) {
    // The table is asked by exact name. The shorter Lamp below is refused, and the refusal
    // mentions the registered name.
    ScreenTable::shared().add("LampPanel", [] { show<Label>("灯"); });
    EXPECT_EQ(protocol.answer("open LampPanel"), kOk);
    EXPECT_TRUE(driver.hasText("灯"));
    const std::string refused = protocol.answer("open Lamp");
    EXPECT_THAT(refused, HasSubstr(R"("ok":false)"));
    EXPECT_THAT(refused, HasSubstr("LampPanel"));
}

TEST_F(Driving, BadCommandsAreAnsweredAndChangeNothing) {
    for (const char* line : {"",
                             "jump",
                             "step",
                             "step -1",
                             "step nan",
                             "step 1e30",
                             "step 1 2",
                             "tap",
                             "tap \xFF\"",
                             "touch 1",
                             "drag 1 2 3 x",
                             "type text",
                             "key home",
                             "shot",
                             "shot /proc/none/a.png",
                             "hold",
                             "hold voice",
                             "hold 3",
                             "hold nothing 1",
                             "hold voice -1",
                             "open",
                             "open NoSuchScreen"}) {
        // The answer must be readable JSON even when the command holds a quote or a byte that is
        // not UTF-8, so it is parsed before its fields are looked at.
        const auto answer = JsonValue::parseObject(protocol.answer(line));
        ASSERT_TRUE(answer) << line;
        EXPECT_FALSE((*answer)["ok"].boolean(true)) << line;
        EXPECT_NE((*answer)["error"].text(), "") << line;
    }
    // Commands such as "step 1 2" must be refused as a whole; had any of them stepped first, the
    // clock would have moved.
    EXPECT_EQ(Clock::unixSeconds(), TestWorld::kStartTime);
}

TEST_F(Driving, TreeGivesBoxesInDesignUnits) {
    // The screen's size must not show in the boxes. A button of 100 by 60 at half scale is 50 by
    // 30, and around its middle at 200, 100 the corner is 175, 85.
    setWidth(960, 2);
    Button* button = showButton("okButton", "确\"定", {200, 100});
    button->setName("ok");
    button->setScale(0.5f);
    button->setEnabled(false);
    show<Label>("unseen")->setVisible(false);
    const std::string tree = protocol.answer("tree");
    EXPECT_THAT(tree, HasSubstr(R"({"name":"ok","handler":"okButton","text":"确\"定","picture":"","enabled":false,)"
                                R"("x":175,"y":85,"w":50,"h":30})"));
    EXPECT_THAT(tree, testing::Not(HasSubstr("unseen")));
}

TEST_F(Driving, StepMovesTheClockAndIsNotHeldUpByWorkThatNeverEnds) {
    int frames = 0;
    driver.beforeEachFrame([&] { ++frames; });
    driver.setPatience(std::chrono::milliseconds(1));
    // This work lasts until the test ends, so waiting for it to finish would hang. With the
    // patience cut to one millisecond the driver goes on without it.
    const BackgroundWork endless;
    EXPECT_EQ(protocol.answer("step 0"), kOk);
    EXPECT_EQ(protocol.answer("step 2"), kOk);
    // Step 0 still runs one frame, and two seconds run 52. The failed wait of one second below
    // adds 26 more.
    EXPECT_EQ(frames, 1 + 52);
    EXPECT_EQ(Clock::unixSeconds(), TestWorld::kStartTime + 2);
    EXPECT_FALSE(driver.stepUntil([] { return false; }, 1));
    EXPECT_EQ(frames, 1 + 52 + 26);
}

TEST_F(Driving, TypingShowsOnTheInputLineUntilEnterOrBack) {
    const auto line = make<InputLine>();
    // The line is an overlay, not part of the scene, and appears while a box is being edited.
    Director::shared().setOverlay(line);
    auto* box = show<EditBox>();
    box->setSize({300, 60});
    box->setPosition({568, 400});
    box->setName("account");

    driver.tap("account");
    Keyboard::shared().typed("德州 ");
    // The composition is text still being put together. It is shown on the line but never reaches
    // the box's value.
    line->setComposition("pu ke");
    saveScreen("desktop-input-line");
    EXPECT_NE(pixel(600, 30), kBlack);
    // The text after the command keeps its inner space, is added to what was typed before and is
    // finished with enter, which takes the line off the screen.
    EXPECT_EQ(protocol.answer("type 扑克 1"), kOk);
    EXPECT_EQ(box->value(), "德州 扑克 1");
    EXPECT_EQ(pixel(600, 30), kBlack);

    driver.tap("account");
    EXPECT_EQ(protocol.answer("key back"), kOk);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(Driving, ScreenCheckFindsWhatReachesOffTheScreenUnlessItIsClipped) {
    // This button spans 0 to 100 across and 0 to 60 upwards, so it touches the corner without
    // crossing it. The next one reaches to 1170.
    showButton("inside", "", {50, 30});
    showButton("beyond", "", {1120, 300});
    show<Label>("太高")->setPosition({300, 640});
    // The label lies far below its clipping parent's box, but the parent hides it there, so it is
    // not reported.
    show<ClipNode>(Size{100, 100})->add<Label>("滚出去了")->setY(-200);
    EXPECT_THAT(nodesOffScreen(), ElementsAre(HasSubstr("beyond"), HasSubstr("太高")));
}

}  // namespace
