// The slot machine, opened by name as a driver opens it, played against the stand-in login server.
#include "activity/slots/Game1.h"
#include "activity/slots/slotMachine.h"
#include "common/SceneManager.h"
#include "common/config/SaveDataManger.h"
#include "desktop/driver/DriveProtocol.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Progress.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Slider.h"
#include "proto/Slots.h"
#include "state/DataManager.h"
#include "state/slots/Game1Data.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "ui/dialogs/Waitting.h"

namespace {

using Spin = standin::SlotMachine::Spin;

std::string tigerXml(int acceleration, int topSpeed, int stay = 15, int starMax = 5) {
    return fmt::format(R"(<Root><tab1>
        <i id="1" img="tiger_1.png"/><i id="2" img="tiger_2.png"/><i id="3" img="tiger_3.png"/>
        <i id="4" img="tiger_4.png"/><i id="5" img="tiger_5.png"/><i id="6" img="tiger_6.png"/></tab1>
        <config accelerationSpeed="{}" maxSpeed="{}" tab2Speed="900" tab2TimeStop="1.5" tab2StarMax="{}"
                tab2Stay="{}" tiliPerGo="1" Tab2Rate1="20" Tab2Rate2="30" Tab2Rate3="50"/></Root>)",
                       acceleration, topSpeed, starMax, stay);
}

class SlotMachine : public Journey {
protected:
    explicit SlotMachine(float width = 1136) : Journey(width) {}

    // Logs in only when no character is loaded, so a test can call it again after closing the
    // window. It returns void because the fatal assertions of GoogleTest need that.
    void open() {
        if (!clientState().role().charID) logIn();
        ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
        driver.step(1);
    }

    standin::SlotMachine& slots() { return servers.login().slots(); }
    // Dereferences the instance, so a window must be open. Tests in which it may be gone ask
    // Game1::instance() themselves.
    Game1& window() const { return *Game1::instance(); }
    int spins() { return servers.login().requests().count<Proto::stSlotSpinC>(); }
    int listRequests(std::uint8_t kind) {
        int count = 0;
        // The pool, ranking and history requests share one message id; the raw byte at index 6
        // tells them apart.
        for (const auto& message : servers.login().requests().of(Proto::stSlotListC::id)) count += message[6] == kind;
        return count;
    }

    // The reels must exist already: they are null while the configuration is still on its way.
    bool reelsRest() const {
        return std::ranges::all_of(window().reels(),
                                   [](const auto& reel) { return reel->state() == TurnLayer::State::Stopped; });
    }
    void waitForRest() {
        waitFor(
            "the reels to rest", [this] { return reelsRest(); }, 20);
    }
    std::array<int, 3> shownSymbols() const {
        std::array<int, 3> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = window().reels()[i]->centredId();
        return ids;
    }
    // The short step lets the press take effect. Without it, waitForRest() could find the reels
    // still at rest from before and return at once.
    void go() {
        driver.tap("btnGo");
        driver.step(0.1);
    }
    // Three equal symbols open the double-up tab about a second after the reels rest, whatever the
    // winnings; 0 works too.
    void winAndDoubleUp(Proto::Chips winnings = 3'000) {
        slots().scriptSpin({{4, 4, 4}, winnings});
        go();
        waitForRest();
        driver.step(1.1);
        ASSERT_TRUE(driver.find("nodeGameTab2"));
    }

    DriveProtocol protocol{driver};
};

class SlotMachineAtWidth : public testing::WithParamInterface<int>, public SlotMachine {
protected:
    // GetParam() is static in GoogleTest, so it can be called before the base that takes the width
    // is built.
    SlotMachineAtWidth() : SlotMachine(static_cast<float>(GetParam())) {}
    std::string named(std::string_view picture) const { return fmt::format("slots_{}_{}", picture, GetParam()); }
};

TEST_P(SlotMachineAtWidth, OpensFillsAndPlaysEachTabAndPanel) {
    open();
    EXPECT_EQ(driver.text("labelChip"), "123,456");
    EXPECT_EQ(driver.text("labelBMFontAll"), "8,765,432");
    EXPECT_EQ(driver.text("labelBMFontYazhu"), "1000");
    EXPECT_EQ(driver.text("labelTili"), "30/50");
    EXPECT_EQ(driver.text("labelName"), "新手玩家");
    const auto nodes = driver.tree();
    // The place of a node in the tree's list, taken as its drawing order: later nodes lie over
    // earlier ones. A search that finds nothing gives the size of the list, which the ASSERT_LT on
    // the bar catches before it is used as an index.
    const auto drawn = [&](const auto& matches) { return std::ranges::find_if(nodes, matches) - nodes.begin(); };
    const engine::Node* label = driver.find("labelTili");
    const auto count = drawn([&](const auto& node) { return node.get() == label; });
    const auto bar = drawn([&](const auto& node) {
        return dynamic_cast<const engine::Progress*>(node.get()) && node->parent() == label->parent();
    });
    ASSERT_LT(bar, std::ssize(nodes));
    // 30 of 50 stamina is 60 percent.
    EXPECT_FLOAT_EQ(static_cast<const engine::Progress&>(*nodes[static_cast<std::size_t>(bar)]).percent(), 60);
    EXPECT_LT(bar, count) << "the stamina count shows over its bar";
    saveScreen(named("reels"));

    slots().scriptSpin({{3, 1, 6}, 0});
    go();
    driver.step(0.6);
    saveScreen(named("spinning"));
    waitForRest();

    slots().scriptSpin({{4, 4, 4}, 3'000});
    go();
    waitForRest();
    // At 0.3 seconds after the rest the win still shows on the reels; the next step brings the
    // total to 1.1, and the double-up tab is up.
    driver.step(0.3);
    saveScreen(named("win"));
    driver.step(0.8);
    EXPECT_EQ(driver.text("tab2lblRate1"), "2");
    saveScreen(named("double_up"));
    // Measured once, before any panel opens, and compared with the close button of each panel
    // below.
    const engine::Rect machineClose = driver.get("onClose")->worldBox();
    for (const auto& [panel, close] : {std::pair{"onActivity", "onCloseRank"},
                                       {"onHelp", "onCloseHelp"},
                                       {"onService", "onCloseQuestion"},
                                       {"onVoice", "onCloseVoice"}}) {
        driver.tap(panel);
        driver.step(0.5);
        // Drops the "on" of the name: "onHelp" is saved as slots_Help_960 at width 960.
        saveScreen(named(std::string_view(panel).substr(2)));
        // Two close buttons side by side would read as one, and either could take the other's tap.
        EXPECT_FALSE(driver.get(close)->worldBox().overlaps(machineClose)) << panel;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, SlotMachineAtWidth, testing::Values(960, 1136, 1400));

TEST_F(SlotMachine, AMissingConfigurationShowsASpinnerUntilItArrives) {
    // The file fails during the login and is back before the window opens, so the opening itself
    // has to fetch it again.
    servers.web().fail("/res/tiger/tiger.xml", 404);
    logIn();
    servers.web().restore("/res/tiger/tiger.xml");
    ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
    waitFor("the window", [] { return Game1::instance() != nullptr; });
    EXPECT_TRUE(driver.findKind<Waitting>());
    EXPECT_FALSE(window().reels()[0]);
    waitFor("the reels", [this] { return window().reels()[0] != nullptr; });
    EXPECT_FALSE(driver.findKind<Waitting>());
    driver.step(0.5);
    // The late configuration must not make the window send its opening requests twice.
    EXPECT_EQ(servers.login().requests().count<Proto::stSlotLimitsC>(), 1);
    EXPECT_EQ(servers.login().requests().count<Proto::stSlotStaminaC>(), 1);
    EXPECT_GE(listRequests(Proto::stSlotListC::Pool), 1);
}

TEST_F(SlotMachine, OpeningAgainReplacesTheWindowAndKeepsItsMusic) {
    open();
    ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
    driver.step(1);
    // Counts the whole tree, since instance() would name one window even if an old one still lay
    // beneath it.
    const auto windows = std::ranges::count_if(
        driver.tree(), [](const auto& node) { return dynamic_cast<const Game1*>(node.get()) != nullptr; });
    EXPECT_EQ(windows, 1);
    // Closing a window brings the lobby music back, so the old window's end must not do that while
    // the new one plays.
    EXPECT_THAT(audio.music, testing::HasSubstr("slots"));
}

TEST_F(SlotMachine, TheWindowWaitsForItsSheetsSoThatItsOpeningFrameDecodesNone) {
    logIn();
    for (int opening = 0; opening < 2; ++opening) {
        // The second round opens over a window that is still there, so the wait looks for an
        // instance other than this one.
        const Game1* before = Game1::instance();
        ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
        waitFor("the window", [before] { return Game1::instance() && Game1::instance() != before; });
        for (const char* sheet : {"Images/game2.png", "animation/laohuji_ranshao_001/laohuji_ranshao_0010.png"}) {
            const engine::Texture* texture = engine::TextureCache::shared().find(sheet);
            ASSERT_TRUE(texture) << sheet;
            // Looked at before any further step, while the opening frame is still the last one. A
            // picture counts as decoded if its pixels are in memory or already on the graphics
            // card.
            EXPECT_TRUE(!texture->image().isEmpty() || texture->isOnGl())
                << sheet << " is decoded in the opening frame";
        }
        driver.step(1);
    }
    EXPECT_EQ(std::ranges::count_if(driver.tree(),
                                    [](const auto& node) { return dynamic_cast<const Game1*>(node.get()) != nullptr; }),
              1);
}

TEST_F(SlotMachine, ASceneLeftWhileTheSheetsLoadGetsNoWindow) {
    logIn();
    ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
    // No step comes between the request and the change of scene, so the opening is still waiting
    // for its sheets when its scene goes.
    engine::Director::shared().replaceScene(engine::make<engine::Scene>());
    driver.step(1);
    EXPECT_FALSE(Game1::instance());
}

TEST_F(SlotMachine, OpenedInTheFrameOfASceneChangeItShowsOverTheSceneThatComes) {
    logIn();
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainHall);
    driver.step(1);
    // The hall stays the running scene until the next frame starts.
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
    ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
    waitFor("the window", [] { return Game1::instance() != nullptr; });
    // The window must hang on the menu. Had it been added to the hall, which was still running at
    // the request, it would have gone with it.
    EXPECT_EQ(window().parent(), engine::runningScene());
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_THAT(audio.music, testing::HasSubstr("slots"));
}

TEST_F(SlotMachine, ClosedAndOpenedAgainItFindsEveryPicture) {
    // The second round is the one that matters: it would miss any picture that the first closing
    // had dropped and the opening did not load again.
    for (int opening = 0; opening < 2; ++opening) {
        open();
        driver.tap("onClose");
        driver.step(1);
        ASSERT_FALSE(Game1::instance());
    }
    EXPECT_FALSE(LogWatch::contains("is missing")) << "a picture of the slot machine is missing";
}

TEST_F(SlotMachine, PlusAndMinusStopAtTheLimitsAndARefreshPutsTheDefaultBack) {
    open();
    // Enough presses for steps of 500: (5000 - 1000) / 500 is 8 on the way up, and (5000 - 500) /
    // 500 is 9 on the way down. With a smaller step the limits would not be reached, and the extra
    // press would show no message.
    for (int press = 0; press < 8; ++press) driver.tap("onAdd");
    EXPECT_EQ(driver.text("labelBMFontYazhu"), "5000");
    driver.tap("onAdd");
    driver.step(0.1);
    EXPECT_TRUE(driver.hasText("最大值为5000"));
    for (int press = 0; press < 9; ++press) driver.tap("onSub");
    EXPECT_EQ(driver.text("labelBMFontYazhu"), "500");
    driver.tap("onSub");
    driver.step(0.1);
    EXPECT_TRUE(driver.hasText("最小值为500"));

    // A pool message with nothing filled in, sent unasked, is enough to reset the bet.
    servers.login().send(Proto::stSlotPool{});
    driver.step(0.2);
    EXPECT_EQ(driver.text("labelBMFontYazhu"), "1000");
}

struct Speeds {
    int acceleration;
    int topSpeed;
};

class SlotSpeeds : public testing::WithParamInterface<Speeds>, public SlotMachine {};

TEST_P(SlotSpeeds, TheReelsRestOnTheSymbolsTheServerNamed) {
    servers.web().answer("/res/tiger/tiger.xml", tigerXml(GetParam().acceleration, GetParam().topSpeed));
    open();
    for (const Spin& spin : {Spin{{2, 5, 3}, 0}, Spin{{6, 1, 4}, 0}, Spin{{1, 1, 2}, 0}}) {
        slots().scriptSpin(spin);
        go();
        const auto request = servers.login().requests().last<Proto::stSlotSpinC>();
        ASSERT_TRUE(request);
        EXPECT_EQ(Proto::Chips{request->bet}, 1000);
        // A second press during the spin gets only a message; the count of three spins at the end
        // shows that it sent nothing.
        go();
        EXPECT_TRUE(driver.hasText("游戏还在进行中"));
        waitForRest();
        EXPECT_EQ(shownSymbols(), (std::array<int, 3>{spin.symbols[0], spin.symbols[1], spin.symbols[2]}));
        // The right symbol is not enough: it must also stop exactly in the middle, at every pair
        // of speeds.
        for (const auto& reel : window().reels()) EXPECT_NEAR(reel->centreOffset(), 0, 0.01);
    }
    EXPECT_EQ(spins(), 3);
    // 123,456 less three lost bets of 1,000.
    EXPECT_EQ(driver.text("labelChip"), "120,456");
}

// The pairs have the acceleration far below the top speed, close to it and equal to it, so the
// reels reach their speed at different moments and still have to stop on the named symbols.
INSTANTIATE_TEST_SUITE_P(Configurations, SlotSpeeds,
                         testing::Values(Speeds{1000, 1500}, Speeds{1800, 2000}, Speeds{700, 2300},
                                         Speeds{1500, 1500}));

TEST_F(SlotMachine, TheLastStaminaIsSpentAndTheNextGoIsRefused) {
    // Set before opening, because the window asks the server for its stamina then.
    slots().stamina = 1;
    open();
    slots().scriptSpin({{1, 2, 3}, 0});
    go();
    waitForRest();
    EXPECT_EQ(driver.text("labelTili"), "0/50");
    go();
    EXPECT_TRUE(driver.hasText("体力不足"));
    EXPECT_EQ(spins(), 1);
}

TEST_F(SlotMachine, TooLittleStaminaOrTooFewChipsOrABadConfigurationSendNothing) {
    slots().stamina = 0;
    open();
    go();
    EXPECT_TRUE(driver.hasText("体力不足"));

    // Stamina is raised to 20 so that the next refusal can only come from the chips: 900 is less
    // than the default bet of 1,000.
    Proto::stSlotStamina stamina;
    stamina.stamina = 20;
    stamina.maxStamina = 50;
    servers.login().send(stamina);
    clientState().role().chips = 900;
    driver.step(0.1);
    go();
    EXPECT_TRUE(driver.hasText("金币不足"));
    EXPECT_EQ(spins(), 0);
}

TEST_F(SlotMachine, AConfigurationWithoutSpeedIsRefused) {
    servers.web().answer("/res/tiger/tiger.xml", tigerXml(0, 2000));
    open();
    go();
    EXPECT_TRUE(driver.hasText("配置文件没有加载成功"));
    EXPECT_EQ(spins(), 0);
}

TEST_F(SlotMachine, AutomaticPlayChainsLosingSpinsAndAWinEndsIt) {
    open();
    driver.tap("onAuto1");
    EXPECT_TRUE(window().isAutomatic());
    // One press has to play all four. The third has two equal symbols, which is no win, so the
    // chain must go on past it; the fourth ends it.
    for (const Spin& spin : {Spin{{1, 2, 3}, 0}, Spin{{4, 5, 6}, 0}, Spin{{2, 2, 3}, 0}, Spin{{5, 5, 5}, 500}}) {
        slots().scriptSpin(spin);
    }
    go();
    waitFor(
        "the win", [this] { return driver.find("nodeGameTab2") != nullptr; }, 40);
    EXPECT_EQ(spins(), 4);
    // Long enough for another automatic spin to start, if the win had not ended the chain.
    driver.step(5);
    EXPECT_EQ(spins(), 4);
}

TEST_F(SlotMachine, AGoPressedWhileTheNextAutomaticSpinWaitsStartsOneSpinOnly) {
    open();
    driver.tap("onAuto1");
    slots().scriptSpin({{1, 2, 3}, 0});
    slots().scriptSpin({{4, 5, 6}, 0});
    go();
    waitForRest();
    // The reels rest and the second spin is due by itself after a pause. This press starts it
    // early and must use up the waiting one, so the count is 2 and not 3 once the pause is over.
    go();
    driver.step(1);
    EXPECT_EQ(spins(), 2);
}

TEST_F(SlotMachine, AWinIsDoubledUpGuessedAndCollected) {
    open();
    EXPECT_THAT(audio.music, testing::HasSubstr("slots"));
    EXPECT_TRUE(audio.musicLoops);
    winAndDoubleUp(3'000);
    for (const char* sound : {"slot_spin", "slot_stop", "slot_win"}) {
        EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr(sound)));
    }
    EXPECT_TRUE(driver.find("labelBMFontValue"));
    EXPECT_EQ(driver.text("labelBMFontValue"), "3,000");
    EXPECT_FALSE(driver.find("btnGo"));

    driver.tap("onBtnRateTwo1");
    EXPECT_EQ(driver.text("labelBMFontValue"), "6,000");
    // 123,456 less the bet of 1,000 and less 3,000, the winnings that doubling adds to the stake.
    EXPECT_EQ(driver.text("labelChip"), "119,456");
    EXPECT_TRUE(driver.find("btnRateTwo2"));
    // The chosen rate shows its second button; tapping that takes the choice back, and the amount
    // returns to 3,000.
    driver.tap("btnRateTwo2");
    EXPECT_EQ(driver.text("labelBMFontValue"), "3,000");

    slots().scriptDraw(1);
    driver.tap("btnRateThr1");
    driver.tap("onHong");
    driver.step(0.3);
    const auto guess = servers.login().requests().last<Proto::stSlotGuessC>();
    ASSERT_TRUE(guess);
    // The plus turns the byte into an int, so a failure prints a number and not a character.
    EXPECT_EQ(+guess->rate, 3);
    EXPECT_EQ(+guess->colour, 1);
    // 3,000 at rate three is 9,000, and the right guess doubles it.
    EXPECT_EQ(driver.text("labelBMFontValue"), "18,000");
    EXPECT_EQ(window().values().history.size(), 1u);
    TurnLayer2& wheel = *window().doubleUp().wheel();
    // The amount and the history are there soon after the answer, while the wheel may still be
    // turning, so its symbol is checked only once it rests.
    waitFor("the wheel to rest", [&] { return wheel.isResting(); });
    EXPECT_EQ(wheel.centredId(), TurnLayer2::kRed);
    EXPECT_EQ(driver.get<engine::Sprite>("spriteHistory1")->pictureName(), "pic_red.png");
    EXPECT_EQ(driver.get<engine::Sprite>("tab2Star1")->pictureName(), "pic_star_yellow.png");

    slots().scriptDraw(2);
    driver.tap("onHong");
    driver.step(0.3);
    EXPECT_TRUE(driver.hasText("没猜中") || driver.hasPicture("laohuji_miss_word.png"));
    EXPECT_EQ(driver.get<engine::Sprite>("spriteHistory1")->pictureName(), "pic_blue.png");

    // Five draws in all: the oldest red goes, newest first.
    for (const std::uint8_t colour : {1, 1, 2}) {
        slots().scriptDraw(colour);
        driver.tap("onBlue");
        driver.step(0.3);
    }
    std::vector<std::string> shown;
    for (int k = 1; k <= 4; ++k)
        shown.emplace_back(driver.get<engine::Sprite>(fmt::format("spriteHistory{}", k))->pictureName());
    // The draws were red, blue, red, red, blue. The row has four places, so from the newest back
    // it shows blue, red, red, blue, and the first red has dropped out.
    EXPECT_THAT(shown, testing::ElementsAre("pic_blue.png", "pic_red.png", "pic_red.png", "pic_blue.png"));

    const Proto::Chips before = servers.player().chips;
    driver.tap("onBtnRateGet");
    // The second tap comes before the answer to the first and must not collect again.
    driver.tap("onBtnRateGet");
    driver.step(0.2);
    EXPECT_EQ(servers.login().requests().count<Proto::stSlotCollectC>(), 1);
    waitFor("the reels tab", [this] { return driver.find("nodeGameTab1") != nullptr; });
    EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr("slot_collect")));
    // After the misses nothing is left to pay, so the collect leaves the server's chips as they
    // were.
    EXPECT_EQ(servers.player().chips, before);
    EXPECT_EQ(window().values().stars, 0);
}

TEST_F(SlotMachine, EqualSymbolsWinEvenForNothingAndAClosedWindowIgnoresItsAnswer) {
    open();
    winAndDoubleUp(0);
    EXPECT_EQ(driver.text("labelBMFontValue"), "0");
    driver.tap("onBtnRateGet");
    waitFor("the reels tab", [this] { return driver.find("nodeGameTab1") != nullptr; });

    // The server keeps its answer to the spin back until the window is closed, then lets it go:
    // the late answer must neither fail without a window nor bring one back.
    servers.login().withhold(Proto::stSlotSpin::id);
    go();
    driver.tap("onClose");
    driver.step(1);
    EXPECT_FALSE(Game1::instance());
    EXPECT_THAT(audio.music, testing::HasSubstr("lobby"));
    servers.login().release(Proto::stSlotSpin::id);
    driver.step(5);
    EXPECT_FALSE(Game1::instance());
}

TEST_F(SlotMachine, TheStarRowHoldsAtMostEightPlacesSpreadEvenly) {
    servers.web().answer("/res/tiger/tiger.xml", tigerXml(1800, 2000, 15, 12));
    open();
    winAndDoubleUp();
    const float width = driver.get<engine::Node>("_nodeStarCnt")->width();
    for (int star = 1; star <= DoubleUpTab::kStarPlaces; ++star) {
        // The configuration asks for 12 stars, more than there are places. Eight stars make nine
        // equal gaps, so star 1 sits at width / 9 and star 8 at 8 * width / 9, one gap from either
        // end.
        EXPECT_NEAR(driver.get<engine::Sprite>(fmt::format("tab2Star{}", star))->position().x, star * width / 9, 0.01);
    }
}

TEST_F(SlotMachine, ARateBeyondTheChipsIsRefused) {
    open();
    winAndDoubleUp(100'000);
    // After the bet 122,456 chips are left. As rate two takes the winnings once more, rate five
    // would take them four times more, 400,000.
    driver.tap("onBtnRateFive1");
    EXPECT_TRUE(driver.hasText("钱不够"));
    // The first button is still there, so the refused rate was not chosen.
    EXPECT_TRUE(driver.find("btnRateFive1"));
    EXPECT_EQ(driver.text("labelBMFontValue"), "100,000");
}

TEST_F(SlotMachine, IdleDoubleUpCollectsByItselfOnce) {
    // A stay of 3 in place of 15 lets the idle time run out within the 8 seconds stepped below.
    servers.web().answer("/res/tiger/tiger.xml", tigerXml(1800, 2000, 3));
    open();
    winAndDoubleUp(2'000);
    // Read after the win: the winnings reach the server's chips only with the collect, so the
    // difference is exactly 2,000.
    const Proto::Chips before = servers.player().chips;
    driver.step(8);
    EXPECT_EQ(servers.login().requests().count<Proto::stSlotCollectC>(), 1);
    EXPECT_TRUE(driver.find("nodeGameTab1"));
    EXPECT_EQ(servers.player().chips, before + 2'000);
    driver.step(10);
    EXPECT_EQ(servers.login().requests().count<Proto::stSlotCollectC>(), 1);
}

TEST_F(SlotMachine, ListsFillAndAreAskedForAtMostEveryThirtySecondsAcrossOpenings) {
    open();
    driver.step(2);
    EXPECT_EQ(Game1Data::getInstance()->rankTexts.size(), 8u);
    // A name and an amount share a row, and both show whole.
    EXPECT_TRUE(driver.hasText("  1     赌神阿杰 1,280,000"));
    EXPECT_TRUE(driver.hasText("  7     牌桌新秀 150,000"));
    EXPECT_TRUE(driver.hasText("  小李飞刀 赢得 50,000"));
    EXPECT_EQ(listRequests(Proto::stSlotListC::Ranking), 1);
    EXPECT_EQ(listRequests(Proto::stSlotListC::History), 1);

    driver.tap("onClose");
    driver.step(1);
    EXPECT_FALSE(Game1::instance());
    ASSERT_EQ(protocol.answer("open Game1"), R"({"ok":true})");
    // About 4 seconds have passed since the lists were first asked for, so this makes about 24,
    // still under 30; the next 10 pass the limit. The reopened window sends nothing earlier, so
    // the time of the last request outlives the window.
    driver.step(20);
    EXPECT_EQ(listRequests(Proto::stSlotListC::Ranking), 1);
    driver.step(10);
    EXPECT_EQ(listRequests(Proto::stSlotListC::Ranking), 2);
    EXPECT_EQ(listRequests(Proto::stSlotListC::History), 2);
}

TEST_F(SlotMachine, ARowsTextCarriesItsNumberAndFiller) {
    // Each further digit takes two spaces from the filler: five after 7, three after 42, one after
    // 120. A negative number leaves out both number and filler, which is the form the rows of the
    // winners' history have.
    EXPECT_EQ(listCell_t::rowText(7, "x"), "  7     x");
    EXPECT_EQ(listCell_t::rowText(42, "x"), "  42   x");
    EXPECT_EQ(listCell_t::rowText(120, "x"), "  120 x");
    EXPECT_EQ(listCell_t::rowText(-1, "x"), "  x");
}

TEST_F(SlotMachine, HelpQuestionAndVolumePanels) {
    open();
    driver.tap("onHelp");
    EXPECT_TRUE(driver.find("nodeHelp"));
    EXPECT_TRUE(driver.hasText("猜红蓝"));
    driver.tap("onHelp");
    EXPECT_FALSE(driver.find("nodeHelp"));

    driver.tap("onService");
    driver.tap("onOKQuestion");
    EXPECT_TRUE(driver.hasText("请输入问题"));
    driver.tap("onWrite");
    driver.type(std::string(490, 'a'));
    driver.tap("onOKQuestion");
    EXPECT_TRUE(driver.hasText("输入的文字过多"));
    // Writing again replaces the refused text: the server gets this question alone, without the
    // 490 letters.
    driver.tap("onWrite");
    driver.type("筹码没有到账");
    driver.tap("onOKQuestion");
    driver.step(0.2);
    EXPECT_THAT(slots().questions, testing::ElementsAre("筹码没有到账"));
    EXPECT_FALSE(driver.find("nodeQuestion"));

    auto* settings = SaveDataManger::sharedSaveDataManger();
    // Saved before the panel opens, so that the slider starts at 50 and the first drag finds its
    // thumb there.
    settings->saveGameSoundVolume(50);
    driver.tap("onVoice");
    const auto slide = [this](std::string_view name, double from, double to) {
        const engine::Rect box = driver.get<engine::Slider>(name)->worldBox();
        // Turns a volume from 0 to 100 into a point on the slider: 50 is the middle of its box.
        const auto at = [&](double value) {
            return engine::Point{box.x + static_cast<float>(value / 100) * box.width, box.center().y};
        };
        driver.drag(at(from), at(to));
        driver.step(0.1);
    };
    // The change to 53.5 is too small to be stored, though the thumb moves, so the next drag
    // starts at 53.5 while 50 is still saved. At 54.5 the distance from the saved value is large
    // enough, and 54 is stored.
    slide("musicSlider", 50, 53.5);
    EXPECT_EQ(settings->getGameSoundVolume(), 50);
    slide("musicSlider", 53.5, 54.5);
    EXPECT_EQ(settings->getGameSoundVolume(), 54);
    slide("effectsSlider", settings->getSoundVolume(), 90.5);
    EXPECT_NEAR(settings->getSoundVolume(), 90, SlotPanels::kVolumeSlack);
    driver.tap("onCloseVoice");
    EXPECT_FALSE(driver.find("musicSlider"));
}

TEST_F(SlotMachine, TheCardSlotPanelRollsItsColumnsInTurn) {
    logIn();
    ASSERT_EQ(protocol.answer("open slotMachine"), R"({"ok":true})");
    driver.step(0.1);
    driver.tap("startbtn");
    driver.step(0.7);
    saveScreen("slots_card_panel_1136");
    auto* panel = driver.findKind<slotMachine>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rollingIndex(), 0);
    // 6.3 seconds after the press the last of the five columns is rolling; at 6.6 all are done.
    // The button stays disabled until then, so no second roll can start over the first.
    driver.step(5.6);
    EXPECT_EQ(panel->rollingIndex(), 4);
    EXPECT_FALSE(driver.get<engine::Button>("startbtn")->isEnabled());
    driver.step(0.3);
    EXPECT_TRUE(driver.get<engine::Button>("startbtn")->isEnabled());
    EXPECT_EQ(panel->columns()[4]->cardCount(), 13);
    EXPECT_EQ(panel->columns()[4]->view()->offset().y, 0);

    driver.tap("startbtn");
    driver.step(0.1);
    EXPECT_EQ(panel->rollingIndex(), 0);
    // 13 children and not 26: the cards of the first roll are gone, not added to.
    EXPECT_EQ(panel->columns()[0]->view()->container()->children().size(), 13u) << "a roll starts with a new strip";
}

}  // namespace
