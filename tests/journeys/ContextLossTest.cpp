// A lost graphics context in each place of the game: once the screen shows again, its pictures and its text are as they
// were.
#include <optional>

#include "desktop/Window.h"
#include "engine/core/BackgroundWork.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"
#include "support/RunningGame.h"

namespace {

using Place = RunningGame::Place;

class ContextLoss : public testing::WithParamInterface<Place>, public RunningGame {
protected:
    /// The host's new context, made before the game is told, as a host does. It goes before the game's own window.
    std::optional<Window> newWindow;
};

int differingPixels(const engine::Image& one, const engine::Image& other) {
    if (one.size() != other.size()) return one.width() * one.height();
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) differing += !(one.at(x, y) == other.at(x, y));
    }
    return differing;
}

TEST_P(ContextLoss, TheScreenComesBackAsItWas) {
    startOverAt(GetParam());
    driver.step(2);
    const engine::Image before = driver.picture();
    ASSERT_EQ(differingPixels(driver.picture(), before), 0) << "a screen that changes without time passing";

    newWindow.emplace(engine::Director::shared().surfaceSize(), true);
    engine::GlContext::require();
    engine::Director& director = engine::Director::shared();
    director.reloadAfterContextLoss();
    int blank = 0;
    for (; director.isResending() && blank < 100; ++blank) {
        director.draw();
        engine::BackgroundWork::waitForAll(std::chrono::seconds(10));
        director.update(0);
    }
    EXPECT_LT(blank, 100) << "the stage never shows again";
    EXPECT_EQ(differingPixels(driver.picture(), before), 0);
}

std::string nameOf(const testing::TestParamInfo<Place>& info) {
    constexpr const char* kNames[] = {"MainMenu", "Hall",  "CityHall",    "TournamentHall",
                                      "ClubHall", "Table", "SlotMachine", "MatchTable"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Places, ContextLoss, testing::ValuesIn(RunningGame::kPlaces), nameOf);

}  // namespace
