// Measures the frames of whatever is on stage, and holds figures to their limits.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

class RunningGame;

RunningGame& runningGame();

struct FrameCost {
    double milliseconds;       ///< Of the game thread, outside the GL driver.
    double wholeMilliseconds;  ///< Until the picture is finished.
    std::uint64_t allocations;
    double gameCpuMilliseconds;     ///< The processor time of the game thread until then, the GL driver's included.
    double processCpuMilliseconds;  ///< That of every thread, the rasteriser's included.
};

/// Lets the servers and the workers catch up, untimed; then runs `input`, one frame and its drawing.
FrameCost runFrame(const std::function<void()>& input = {});

/// The same while the workers go on beside it, as they do in a player's game.
FrameCost runFrameBesideWork(const std::function<void()>& input = {});

/// True while some work on another thread, a picture being encoded for one, has not ended.
bool isWorkUnderWay();
/// How many pieces of such work were ever queued.
long long workMadeSoFar();

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs and draws a frame for each iteration, after `beforeFrame`, which is not timed. The reported time is the game
/// thread's outside the GL driver, so register with UseManualTime(). Sets the counters "p99_ms", "drawCalls" (the
/// most), "quads" and "allocations" (a frame), "screens_filled" and "screens_blended" (the target's pixels that a
/// frame's quads cover, all and blended, in screens: the rasteriser's share), "mean_ms", and "p99_game_cpu_ms" and
/// "mean_game_cpu_ms", the game thread's processor time with the GL driver's, which a thread that waits for a
/// processor does not add to.
void measureFrames(benchmark::State& state, const std::function<void()>& beforeFrame = {});

/// Sets the counter "load_start" or "load_end", as `at` says, to the machine's load over the last minute.
void noteLoad(benchmark::State& state, const char* at);

/// Gives the costs of the longest of some frames as counters beside its whole time: "<name>_game_cpu_ms" and
/// "<name>_process_cpu_ms".
void reportCpuOf(benchmark::State& state, const char* name, const FrameCost& frame);

/// Makes the program name the counter and fail at its end when it lies above `limit`.
void expectAtMost(benchmark::State& state, const char* counter, double limit);

/// The same for a counter that must reach `limit`.
void expectAtLeast(benchmark::State& state, const char* counter, double limit);

/// Sets the counter "states_not_made_ahead", the rasteriser's drawing states that frames met though the frames before
/// play had not made them, which must be none.
void expectStatesMadeAhead(benchmark::State& state);

/// Registers a benchmark of the resident memory for each place of the game, once the world of the tests is made.
void registerEveryPlace();

/// Prints the limits that were missed; true when there are none.
bool reportLimits();
