// The one random generator of the game thread. A seed makes a run repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint32_t seed);
    static std::uint32_t next();
    /// A whole number from `low` to `high`, both included.
    static int between(int low, int high);
    /// A number from `low` up to `high`.
    static float real(float low = 0, float high = 1);
};

}  // namespace engine
