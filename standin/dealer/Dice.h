// The servers' own random generator, so that the cards do not depend on what the client's effects have drawn.
#pragma once

#include <cstdint>
#include <random>

namespace standin {

/// Uses none of the standard distributions, whose results differ from one library to the next.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    /// A number from `low` up to `high`.
    double real(double low = 0, double high = 1) { return low + (high - low) * m_engine() / (m_engine.max() + 1.0); }
    bool chance(double probability) { return real() < probability; }

    /// One entry of a container that is not empty.
    const auto& pick(const auto& entries) { return entries[between(0, static_cast<int>(std::size(entries)) - 1)]; }

private:
    std::mt19937 m_engine;
};

}  // namespace standin
