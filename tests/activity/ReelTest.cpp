// The reels and the wheel of the slot machine, frame by frame.
#include "activity/slots/TurnLayer.h"
#include "activity/slots/TurnLayer2.h"
#include "engine/render/FrameCache.h"
#include "state/config/tableConfig.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr Size kFrame{140, 336};
constexpr int kSymbols[] = {1, 2, 3, 4, 5, 6};

// Loads the sprite sheet, makes a reel of six symbols and drives it by hand: each step passes the
// seconds of one frame, so a test can choose its own frame length.
class Reel : public Stage {
protected:
    Reel() { FrameCache::shared().addFrames("Images/game2.plist"); }

    TurnLayer& makeReel() {
        auto* reel = show<TurnLayer>(kFrame);
        for (const int id : kSymbols) reel->addSprite(id, fmt::format("tiger_{}.png", id));
        reel->resetPosition();
        return *reel;
    }

    /// Spins with these values, names the target after `answerAfter` seconds and runs frames of `frame` seconds until
    /// the reel stops. The number of stops it reported.
    static int spin(TurnLayer& reel, int acceleration, int topSpeed, int target, float frame,
                    float answerAfter = 0.3f) {
        int stops = 0;
        reel.doBegin(acceleration, topSpeed);
        float time = 0;
        for (; time < answerAfter; time += frame) reel.step(frame);
        reel.doEnd(target, [&] { ++stops; });
        // The cap makes a reel that never stops fail the test instead of hanging it. The slowest
        // case brakes for 1200 / 40 = 30 s, which is 900 frames.
        for (int frames = 0; reel.state() != TurnLayer::State::Stopped && frames < 100'000; ++frames) reel.step(frame);
        return stops;
    }
};

struct Brake {
    int acceleration;
    int topSpeed;
    float frame;
};

TEST_F(Reel, RestsOnTheNamedSymbolWhateverTheSpeedsAndFrames) {
    const Brake cases[] = {
        {1000, 1500, 1 / 60.f},  // 1.5 s of braking: no multiple of the acceleration.
        {1800, 2000, 1 / 60.f}, {40, 1200, 1 / 30.f}, {1500, 1500, 1 / 60.f},
        {700, 2300, 0.037f},    {1000, 1500, 0.25f},  // Frames that overshoot the end of braking.
        {333, 1000, 1 / 45.f},  {1000, 3000, 0.4f},   // A last frame 0.2 s past the end of braking.
    };
    // One reel serves all 24 spins, so each starts from the place where the one before came to
    // rest.
    TurnLayer& reel = makeReel();
    for (const Brake& brake : cases) {
        for (const int target : {1, 4, 6}) {
            const std::string what =
                fmt::format("{} / {} at {} s a frame, to {}", brake.acceleration, brake.topSpeed, brake.frame, target);
            EXPECT_EQ(spin(reel, brake.acceleration, brake.topSpeed, target, brake.frame), 1) << what;
            EXPECT_EQ(reel.centredId(), target) << what;
            EXPECT_NEAR(reel.centreOffset(), 0, 0.01) << what;
        }
    }
    // Two copies of the strip, and no more after all the spins: turning moves nodes round and adds
    // none.
    EXPECT_EQ(reel.nodes().size(), 2 * std::size(kSymbols));
}

TEST_F(Reel, BrakingRunsItsWholeTimeWithoutStandingStillBeforeTheEnd) {
    // Hides the Size of the same name within this test; makeReel still uses that one.
    constexpr float kFrame = 1 / 60.f;
    for (const auto& [acceleration, topSpeed] : {std::pair{1000, 1500}, {700, 2300}, {1800, 2000}}) {
        TurnLayer& reel = makeReel();
        reel.doBegin(acceleration, topSpeed);
        reel.doEnd(5, [] {});
        while (reel.state() != TurnLayer::State::Braking) reel.step(kFrame);
        // One node, followed across its wraps to the top of the strip.
        const Node& node = *reel.nodes().front();
        const float strip = static_cast<float>(reel.nodes().size()) * TurnLayer::kItemSize;
        float y = node.position().y;
        float time = 0;
        float lastMoving = 0;
        while (reel.state() == TurnLayer::State::Braking) {
            reel.step(kFrame);
            time += kFrame;
            // Positive for a move down. A wrap lifts the node by the whole strip, so a move of 25
            // shows as 25 - strip until the strip is added back. The limit is a whole item and not
            // 0, so that a small move up is not taken for a wrap.
            float moved = y - node.position().y;
            if (moved < -TurnLayer::kItemSize) moved += strip;
            y = node.position().y;
            if (moved >= 1) lastMoving = time;
        }
        // Divided as floats: 1.5 s, 3.29 s and 1.11 s. The time may be off by one frame, and the
        // last real movement must fall within the last 0.1 s, so a reel that reaches its place
        // early and waits there fails.
        const float brakingTime = static_cast<float>(topSpeed) / static_cast<float>(acceleration);
        EXPECT_NEAR(time, brakingTime, kFrame) << acceleration << " " << topSpeed;
        EXPECT_GT(lastMoving, brakingTime - 0.1f) << acceleration << " " << topSpeed;
    }
}

TEST_F(Reel, AFrameTooShortToGatherSpeedDoesNotEndTheSpin) {
    TurnLayer& reel = makeReel();
    reel.doBegin(1000, 1500);
    reel.step(0.0005f);  // 0.5 units a second: no speed yet.
    EXPECT_EQ(reel.state(), TurnLayer::State::SpinningUp);
    int stops = 0;
    reel.doEnd(3, [&] { ++stops; });
    // Up to 10 s, well above the 1.5 s of speeding up and 1.5 s of braking.
    for (int frame = 0; frame < 600 && reel.state() != TurnLayer::State::Stopped; ++frame) reel.step(1 / 60.f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(reel.centredId(), 3);
}

TEST_F(Reel, AnUnknownSymbolStopsOnTheFirstAndABadConfigurationDoesNotTurn) {
    TurnLayer& reel = makeReel();
    EXPECT_EQ(spin(reel, 1800, 2000, 99, 1 / 60.f), 1);
    EXPECT_EQ(reel.centredId(), kSymbols[0]);

    // The reel has already spun once, so a refused start leaves it Stopped, not Idle.
    for (const auto& [acceleration, topSpeed] : {std::pair{0, 2000}, {1800, 0}, {-5, 2000}}) {
        reel.doBegin(acceleration, topSpeed);
        EXPECT_EQ(reel.state(), TurnLayer::State::Stopped) << acceleration << " " << topSpeed;
    }
}

TEST_F(Reel, TheNameOfTheStopIsTakenOnlyWhileSpeedingUp) {
    TurnLayer& reel = makeReel();
    int stops = 0;
    // Too early, as the reel does not turn yet: the name is not taken. The final count of 1 covers
    // both calls of doEnd.
    reel.doEnd(2, [&] { ++stops; });
    EXPECT_EQ(reel.state(), TurnLayer::State::Idle);
    reel.doBegin(1800, 2000);
    // Two seconds, while top speed is reached after 2000 / 1800 = 1.11 s.
    for (int frame = 0; frame < 120; ++frame) reel.step(1 / 60.f);
    // At top speed without a name it turns on.
    EXPECT_EQ(reel.state(), TurnLayer::State::SpinningUp);
    reel.doEnd(2, [&] { ++stops; });
    EXPECT_EQ(reel.state(), TurnLayer::State::WaitingToBrake);
    reel.doBegin(1800, 2000);  // Refused while it turns.
    EXPECT_EQ(reel.state(), TurnLayer::State::WaitingToBrake);
    for (int frame = 0; frame < 600 && reel.state() != TurnLayer::State::Stopped; ++frame) reel.step(1 / 60.f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(reel.centredId(), 2);
}

TEST_F(Reel, TheWheelRestsOnEachPushedColourInTurn) {
    // Loaded before the wheel is made, as its settings come from here: tab2TimeStop is the rest of
    // 1.5 s that the loop below measures.
    tableConfig::getInstance()->tableTiger_loadData(
        R"(<Root><tab1><a id="1" img="a.png"/></tab1><config tab2Speed="900" tab2TimeStop="1.5"/></Root>)");
    auto* wheel = show<TurnLayer2>(kFrame);
    wheel->initABC();
    driver.step(2);
    EXPECT_FALSE(wheel->isResting()) << "a wheel without colours never rests";

    // Blue comes twice and all three are pushed before the first rest, so the wheel must keep them
    // in order, repeats included.
    const int colours[] = {TurnLayer2::kBlue, TurnLayer2::kRed, TurnLayer2::kBlue};
    for (const int colour : colours) wheel->pushId(colour);
    for (const int colour : colours) {
        ASSERT_TRUE(driver.stepUntil([&] { return wheel->isResting(); }, 5)) << colour;
        EXPECT_EQ(wheel->centredId(), colour);
        // 1.4 s still lies within the rest of 1.5 s; the 0.2 s after it lead past its end.
        driver.step(1.4);
        EXPECT_TRUE(wheel->isResting());
        driver.step(0.2);
        EXPECT_FALSE(wheel->isResting());
    }
}

}  // namespace
