// Gives the benchmarks the world of a test and a game that has not been launched yet, on a surface without a display.
// The game's services live as long as the process, so scripts/bench starts one for each benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Measure.h"
#include "engine/core/Log.h"
#include "support/RunningGame.h"
#include "support/TestWorld.h"

namespace {

std::optional<RunningGame> g_game;

}  // namespace

RunningGame& runningGame() {
    return *g_game;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    engine::log::setThreshold(engine::log::Level::Warning);
    TestWorld::create();
    g_game.emplace();
    registerEveryPlace();
    benchmark::RunSpecifiedBenchmarks();
    g_game.reset();
    TestWorld::destroy();
    return reportLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
