/*
 * Times one frame at a time in runFrame(), and measureFrames() repeats that for a whole benchmark
 * and turns the costs into counters. Hooks, queued work and the clock are dealt with before the
 * first reading is taken. Limits are checked against counters that are already set. A miss goes
 * into g_misses and the run carries on, until reportLimits() prints the misses and gives the
 * verdict for the exit code.
 */
#include "Measure.h"

#include <GLES2/gl2.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "Allocations.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/RunningGame.h"

using namespace engine;

namespace {

// Enough for uploads, glyphs and shaders to be made and for the vertex lists to reach their size.
constexpr int kWarmUpFrames = 30;

std::vector<std::string> g_misses;
// False only while runFrameBesideWork() is inside runFrame().
bool g_waitsForWork = true;

double cpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

FrameCost runFrame(const std::function<void()>& input) {
    Director& director = Director::shared();
    runningGame().driver.runHooks();
    // Ten seconds at most: the result is not looked at, so the frame goes ahead either way.
    if (g_waitsForWork) BackgroundWork::waitForAll(std::chrono::seconds(10));
    // The clock moves by the same step that update() gets below, however long the frame really
    // takes.
    Clock::advance(director.frameInterval());

    const double gameCpuBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processCpuBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const std::uint64_t allocationsBefore = Allocations::count();
    const double issued = millisecondsOf([&] {
        if (input) input();
        director.update(director.frameInterval());
        director.draw();
    });
    // Read before glFinish, so allocations made while the picture is being finished are not
    // counted.
    const std::uint64_t allocations = Allocations::count() - allocationsBefore;
    const std::chrono::duration<double, std::milli> inDriver = Renderer::shared().statistics().timeInDriver;
    const double whole = issued + millisecondsOf(glFinish);
    // With 6 ms to issue the frame, 4 of them in the driver, and 5 more in glFinish, the first two
    // figures are 2 and 11. The processor clocks are read here, after glFinish, so they cover the
    // finishing too.
    return {issued - inDriver.count(), whole, allocations, cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - gameCpuBefore,
            cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore};
}

FrameCost runFrameBesideWork(const std::function<void()>& input) {
    g_waitsForWork = false;
    const FrameCost cost = runFrame(input);
    g_waitsForWork = true;
    return cost;
}

bool isWorkUnderWay() {
    // A wait of no length only asks whether all work has ended.
    return !BackgroundWork::waitForAll(std::chrono::milliseconds(0));
}

long long workMadeSoFar() {
    return BackgroundWork::madeSoFar();
}

void noteLoad(benchmark::State& state, const char* at) {
    double load = 0;
    // The first field is the average over one minute; if the file cannot be read, the counter is
    // 0.
    std::ifstream("/proc/loadavg") >> load;
    state.counters[fmt::format("load_{}", at)] = load;
}

void reportCpuOf(benchmark::State& state, const char* name, const FrameCost& frame) {
    state.counters[fmt::format("{}_game_cpu_ms", name)] = frame.gameCpuMilliseconds;
    state.counters[fmt::format("{}_process_cpu_ms", name)] = frame.processCpuMilliseconds;
}

void measureFrames(benchmark::State& state, const std::function<void()>& beforeFrame) {
    const auto nextFrame = [&] {
        if (beforeFrame) beforeFrame();
        return runFrame();
    };
    noteLoad(state, "start");
    for (int frame = 0; frame < kWarmUpFrames; ++frame) nextFrame();

    std::vector<double> times, gameCpu;
    double allocations = 0;
    int drawCalls = 0;
    double screens = 0, blended = 0;
    for (auto _ : state) {
        const FrameCost cost = nextFrame();
        screens += Renderer::shared().statistics().screensFilled;
        blended += Renderer::shared().statistics().screensBlended;
        state.SetIterationTime(cost.milliseconds / 1000);
        times.push_back(cost.milliseconds);
        gameCpu.push_back(cost.gameCpuMilliseconds);
        allocations += cost.allocations;
        drawCalls = std::max(drawCalls, Renderer::shared().statistics().drawCalls);
    }
    std::ranges::sort(times);
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / times.size();
    // Needs the sorted times: with 300 frames the index is 297, which leaves two slower frames
    // above it.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    std::ranges::sort(gameCpu);
    state.counters["p99_game_cpu_ms"] = gameCpu[gameCpu.size() * 99 / 100];
    // A thread that waits for a processor adds nothing to this, so it compares builds under a load that the mean
    // cannot.
    state.counters["mean_game_cpu_ms"] = std::reduce(gameCpu.begin(), gameCpu.end()) / gameCpu.size();
    state.counters["allocations"] = allocations / times.size();
    state.counters["drawCalls"] = drawCalls;
    // Of the last frame only, unlike the sums and the maximum above.
    state.counters["quads"] = Renderer::shared().statistics().quads;
    state.counters["screens_filled"] = screens / times.size();
    state.counters["screens_blended"] = blended / times.size();
    expectStatesMadeAhead(state);
    noteLoad(state, "end");
}

void expectStatesMadeAhead(benchmark::State& state) {
    const Renderer& renderer = Renderer::shared();
    // Met states 1, 2 and 5 with only 1 and 2 made ahead give a count of 1.
    state.counters["states_not_made_ahead"] = (renderer.statesMet() & ~renderer.statesMadeAhead()).count();
    expectAtMost(state, "states_not_made_ahead", 0);
}

void expectAtMost(benchmark::State& state, const char* counter, double limit) {
    // at() throws for a counter that is not set, so the figure must be in place before its limit
    // is checked. A NaN fails the comparison and so counts as a miss.
    const double value = state.counters.at(counter);
    if (value <= limit) return;
    g_misses.push_back(fmt::format("{} is {:.3g}; the limit is {}", counter, value, limit));
}

void expectAtLeast(benchmark::State& state, const char* counter, double limit) {
    const double value = state.counters.at(counter);
    if (value >= limit) return;
    g_misses.push_back(fmt::format("{} is {:.3g}; it must be at least {}", counter, value, limit));
}

bool reportLimits() {
    for (const std::string& miss : g_misses) fmt::print(stderr, "{}\n", miss);
    return g_misses.empty();
}
