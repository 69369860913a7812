// A real window on a virtual X display, worked by real clicks and keys.

#include <gmock/gmock.h>

#include "Program.h"
#include "desktop/WindowEvents.h"
#include "desktop/driver/Driver.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"

namespace {

using namespace engine;

// Starts an X server for each test, points SDL at it through the environment and sends it input
// with xdotool. One test drives the whole program as a child process and asks it for its state;
// the others open a window in the test's own process and pump its events until a condition holds.
// SetUp must export the display before a window opens.
class VirtualDisplay : public testing::Test {
protected:
    // The assertion returns from this helper alone, so a caller runs on after a failure; the
    // waiting loops therefore check for failures themselves.
    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess tool(arguments);
        ASSERT_EQ(tool.wait(), 0) << tool.errors();
    }

    static void onWindow(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"search", "--sync", "--onlyvisible", "--name", "Veziv"});
        xdotool(arguments);
    }

    static void click(int x, int y) {
        // Here %1 is the first window that the search found, and x and y count from its top-left
        // corner, downwards.
        onWindow({"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
    }

    void SetUp() override {
        // Xvfb writes the number of the display it chose once it is ready, so this read also waits
        // for the server.
        const std::string number = display.readLine();
        ASSERT_NE(number, "") << display.errors();
        setenv("DISPLAY", (":" + number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ChildProcess display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(VirtualDisplay, AClickInTheProgramsWindowLogsThePlayerIn) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("LSAN_OPTIONS", "detect_leaks=0", true);  // libdbus leaks under X; the headless runs check the program.
    program::Game game = program::start({"--drive", "--size", "1136x640"});
    program::ask(game, "step 7");
    const JsonValue button = program::findNode(game, "handler", "_SeverLoginNone");
    ASSERT_GT(button["w"].integer(), 0);

    // The engine counts y upwards and X downwards: a button with y 100 and h 60 is clicked at 640
    // - 100 - 30 = 510.
    click(button["x"].integer() + button["w"].integer() / 2, 640 - button["y"].integer() - button["h"].integer() / 2);
    // The window takes its events between commands. A click that never comes leaves the test to its time-out.
    while (!HasFailure() && program::scene(game) == SceneType::Login) program::ask(game, "step 0.5");
    EXPECT_EQ(program::scene(game), SceneType::MainMenu);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

class RealWindow : public VirtualDisplay {
protected:
    struct BackKeyCounter : Node {
        void backKeyPressed() override { ++presses; }
        int presses = 0;
    };

    /// Events that never come leave the test to its time-out.
    void pumpUntil(const std::function<bool()>& condition) {
        while (!HasFatalFailure() && !condition()) events->pump(std::chrono::milliseconds(100));
    }

    void SetUp() override {
        // A failed assertion in the base ends only the base's SetUp; this stops before a window is
        // opened without a display.
        ASSERT_NO_FATAL_FAILURE(VirtualDisplay::SetUp());
        window.emplace(windowSize(), false);
        events.emplace(*window, *line);
        Director::shared().replaceScene(make<Scene>());
        Director::shared().update(0);
    }

    Ref<InputLine> line = make<InputLine>();
    std::optional<Window> window;
    // Declared last, so destroyed first, before the window and the line it was built from.
    std::optional<WindowEvents> events;
};

TEST_F(RealWindow, ClicksReachAButtonAlsoAfterAResize) {
    int taps = 0;
    auto* button = runningScene()->add<Button>();
    button->setSize({80, 60});
    button->setPosition({200, 100});
    button->add<ColorLayer>(Color{255, 0, 0}, button->size());
    button->onTap([&] { ++taps; });
    click(200, 540);
    pumpUntil([&] { return taps == 1; });

    // Half the size, between bars of 140 pixels above and below.
    onWindow({"windowsize", "%1", "568", "600"});
    // Clicking before the new size is taken in would hit the wrong place.
    pumpUntil([] { return Director::shared().surfaceSize() == Size{568, 320}; });
    // The button's 200, 540 halves to 100, 270, and the upper bar adds (600 - 320) / 2 = 140.
    click(100, 140 + 270);
    pumpUntil([&] { return taps == 2; });
    window->present();
    EXPECT_EQ(Driver().picture().at(100, 270), (Color{255, 0, 0}));
}

TEST_F(RealWindow, KeysGoToTheInputLineAndEscapeIsTheBackKey) {
    auto* screen = runningScene()->add<BackKeyCounter>();
    screen->setKeysEnabled(true);
    auto* box = screen->add<EditBox>();
    box->setSize({300, 60});
    box->setPosition({568, 320});

    onWindow({"windowfocus", "--sync", "%1"});
    click(568, 320);
    // Keys sent before the line shows could miss it.
    pumpUntil([&] { return line->isVisible(); });
    xdotool({"key", "a", "b", "x", "BackSpace", "7", "Return", "Escape"});
    pumpUntil([&] { return screen->presses == 1; });
    EXPECT_EQ(box->value(), "ab7");
    EXPECT_FALSE(line->isVisible());
}

}  // namespace
