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
};

/// Lets the servers and the workers catch up, untimed; then runs `input`, one frame and its drawing.
FrameCost runFrame(const std::function<void()>& input = {});

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs and draws a frame for each iteration, after `beforeFrame`, which is not timed. The reported time is the game
/// thread's outside the GL driver, so register with UseManualTime(). Sets the counters "p99_ms", "drawCalls" (the
/// most), "quads" and "allocations" (a frame), and "mean_ms".
void measureFrames(benchmark::State& state, const std::function<void()>& beforeFrame = {});

/// Makes the program name the counter and fail at its end when it lies above `limit`.
void expectAtMost(benchmark::State& state, const char* counter, double limit);

/// Prints the limits that were missed; true when there are none.
bool reportLimits();
