// The side bet's lever: where a touch sends the knob, and what its owner hears during a glide.
#include "support/Stage.h"
#include "tournament/sidebet/definedButton.h"

namespace {

struct Report {
    float fraction;
    std::uint32_t times;
};

class Lever : public Stage {
protected:
    Lever() {
        loadSheets();
        track = show<engine::Node>();
        track->setSize({330, 40});
        track->setAnchor({0, 0});
        track->setPosition({100, 100});
        lever = definedButton::createButton(
            "shoupaiyaoganBtn.png", 300,
            [this](float fraction, std::uint32_t times) {
                reports.push_back({fraction, times});
            },
            [this] { return open; });
        track->addChild(lever, 2);
        lever->setPosition({15, 20});
    }

    /// A touch at x along the track, and time for a glide to end.
    void touchAt(float x) {
        driver.touch(track->toWorld({x, 20}));
        driver.step(1);
    }

    std::vector<std::uint32_t> stops() const {
        std::vector<std::uint32_t> found;
        for (const Report& report : reports) {
            if (report.times != 0) found.push_back(report.times);
        }
        return found;
    }

    engine::Node* track = nullptr;
    engine::Ref<definedButton> lever;
    std::vector<Report> reports;
    bool open = true;
};

TEST_F(Lever, EachTouchGoesToTheStopWhoseHalfwayMarksHoldIt) {
    const struct {
        float touch;
        float x;
        std::uint32_t times;
    } cases[] = {{65, 115, 2}, {64.9f, 15, 1}, {315, 315, 10}, {164.9f, 115, 2}, {165, 215, 5}, {316, 215, 5}};
    for (const auto& c : cases) {
        touchAt(c.touch);
        EXPECT_FLOAT_EQ(lever->position().x, c.x) << "a touch at " << c.touch;
        EXPECT_EQ(lever->stopTimes(), c.times) << "a touch at " << c.touch;
    }
    // The touch at 316 lies beyond the track and at 164.9 on the stop the knob rested on: neither reports.
    EXPECT_THAT(stops(), testing::ElementsAre(2, 1, 10, 2, 5));
}

TEST_F(Lever, AGlideReportsEveryFrameWithoutAMultiplierAndOnceWithIt) {
    driver.touch(track->toWorld({215, 20}));
    for (int frame = 0; frame < 60; ++frame) driver.step(1.0 / 60);
    ASSERT_THAT(stops(), testing::ElementsAre(5));
    EXPECT_EQ(reports.back().times, 5u);
    EXPECT_FLOAT_EQ(reports.back().fraction, 2.f / 3);
    EXPECT_GT(reports.size(), 10u);
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i].times, 0u);
}

TEST_F(Lever, NoTouchIsTakenWhileThePanelIsHiddenOrOffTheTrack) {
    open = false;
    touchAt(315);
    driver.touch(track->toWorld({200, 80}));
    open = true;
    driver.touch(track->toWorld({200, 80}));
    driver.step(1);
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(lever->position().x, 15);
}

}  // namespace
