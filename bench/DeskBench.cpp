// The whole table scene with nine players, while the hands run.

#include "Measure.h"
#include "support/RunningGame.h"

namespace {

void FullTableFrame(benchmark::State& state) {
    runningGame().startOverAt(RunningGame::Place::Table);
    measureFrames(state);
    expectAtMost(state, "drawCalls", 25);
    expectAtMost(state, "mean_ms", 0.4);
}
BENCHMARK(FullTableFrame)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
