/*
 * Answers time queries from one of two sources: the system's clocks or, once set() has run, a pair
 * of atomic nanosecond counts that advance() moves by the same step. Whole nanoseconds add up
 * without the rounding of a floating-point sum.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

std::atomic<bool> g_isSet = false;
std::atomic<std::int64_t> g_unixNanoseconds = 0;
std::atomic<std::int64_t> g_steadyNanoseconds = 0;

template <class SystemClock>
std::int64_t nanosecondsOf() {
    return std::chrono::nanoseconds(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::unixSeconds() {
    return unixMilliseconds() / 1000;
}

std::int64_t Clock::unixMilliseconds() {
    return (g_isSet ? g_unixNanoseconds.load() : nanosecondsOf<std::chrono::system_clock>()) / 1'000'000;
}

double Clock::steadySeconds() {
    const std::int64_t now = g_isSet ? g_steadyNanoseconds.load() : nanosecondsOf<std::chrono::steady_clock>();
    return static_cast<double>(now) / kNanosecondsPerSecond;
}

void Clock::set(std::int64_t unixSeconds) {
    // Stored before the flag, so that a reader on another thread that sees the flag also finds
    // this time and not the initial zero.
    g_unixNanoseconds = unixSeconds * kNanosecondsPerSecond;
    g_isSet = true;
}

bool Clock::isSet() {
    return g_isSet;
}

void Clock::advance(double seconds) {
    // Rounded up, so that the frames of one second never add up to a hair less than a second.
    const auto step = static_cast<std::int64_t>(std::ceil(seconds * kNanosecondsPerSecond));
    g_unixNanoseconds += step;
    g_steadyNanoseconds += step;
}

}  // namespace engine
