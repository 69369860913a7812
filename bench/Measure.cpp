#include "Measure.h"

#include <GLES2/gl2.h>

#include <numeric>

#include "Allocations.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Enough for uploads, glyphs and shaders to be made and for the vertex lists to reach their size.
constexpr int kWarmUpFrames = 30;

std::vector<std::string> g_misses;

struct FrameCost {
    std::chrono::duration<double, std::milli> time;
    std::uint64_t allocations;
};

FrameCost runFrame() {
    Director& director = Director::shared();
    Clock::advance(director.frameInterval());
    const std::uint64_t allocations = Allocations::count();
    const auto start = std::chrono::steady_clock::now();
    director.update(director.frameInterval());
    director.draw();
    const FrameCost cost{std::chrono::steady_clock::now() - start - Renderer::shared().statistics().timeInDriver,
                         Allocations::count() - allocations};
    glFinish();
    return cost;
}

}  // namespace

void measureFrames(benchmark::State& state, const std::function<void()>& beforeFrame) {
    const auto nextFrame = [&] {
        if (beforeFrame) beforeFrame();
        return runFrame();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) nextFrame();

    std::vector<double> times;
    double allocations = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        const FrameCost cost = nextFrame();
        state.SetIterationTime(cost.time.count() / 1000);
        times.push_back(cost.time.count());
        allocations += cost.allocations;
        drawCalls = std::max(drawCalls, Renderer::shared().statistics().drawCalls);
    }
    std::ranges::sort(times);
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / times.size();
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["allocations"] = allocations / times.size();
    state.counters["drawCalls"] = drawCalls;
    state.counters["quads"] = Renderer::shared().statistics().quads;
}

void expectAtMost(benchmark::State& state, const char* counter, double limit) {
    const double value = state.counters.at(counter);
    if (value <= limit) return;
    state.SetLabel("over its limit");
    g_misses.push_back(fmt::format("{} is {:.3g}; the limit is {}", counter, value, limit));
}

bool reportLimits() {
    for (const std::string& miss : g_misses) fmt::print(stderr, "{}\n", miss);
    return g_misses.empty();
}
