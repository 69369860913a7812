// Sums and differences of chip amounts that stop at the ends of the range, whatever amounts a server sends.
#pragma once

#include <cstdint>
#include <limits>

namespace saturating {

inline std::int64_t plus(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (a < 0 ? -kMost : kMost) : sum;
}

inline std::int64_t minus(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (a < 0 ? -kMost : kMost) : difference;
}

}  // namespace saturating
