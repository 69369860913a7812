// What every test starts with: a set clock, a fixed seed, the bundle, and an empty data folder of its own.
#pragma once

#include <cstdint>
#include <string>

namespace TestWorld {

inline constexpr std::int64_t kStartTime = 1'700'000'000;
inline constexpr float kFrameSeconds = 1.f / 26;

/// The test main does both for every test.
void create();
void destroy();

/// The folder that holds the programs and the bundle.
std::string buildFolder();

/// Moves the clock and runs the timers for that many seconds of frames, at least one, waiting for background work
/// before each. For tests without a window.
void runTimers(float seconds = 0);

}  // namespace TestWorld
