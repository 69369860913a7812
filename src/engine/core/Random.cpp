/*
 * Draws everything from one Mersenne Twister, seeded by the system's random device on first use
 * until seed() restarts it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>(generator()());
}

int Random::between(int low, int high) {
    // An empty or reversed range draws nothing, so the sequence stays where it was.
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator());
}

float Random::real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

}  // namespace engine
