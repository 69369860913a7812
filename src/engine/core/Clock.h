// The one clock of the game. It follows the system's until it is set; from then on only advance() moves it.
// Any thread may read it.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    /// Wall-clock time since 1970.
    static std::int64_t unixSeconds();
    static std::int64_t unixMilliseconds();
    /// Seconds from an arbitrary start; unlike the wall clock it never jumps.
    static double steadySeconds();

    static void set(std::int64_t unixSeconds);
    static bool isSet();
    /// Moves a clock that has been set.
    static void advance(double seconds);
};

}  // namespace engine
