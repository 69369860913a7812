/*
 * Checks 64-bit sums and differences that would leave the range against fixed results.
 */
#include <gtest/gtest.h>

#include "common/Saturating.h"

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(Saturating, SumsAndDifferencesStopAtTheEndsOfTheRange) {
    // Going too low stops at -kMost, one above the type's lowest value: -kMost - 5 gives -kMost.
    // The lowest value itself still comes through when nothing overflows, as in 0 + (-kMost - 1).
    const struct {
        std::int64_t a, b, sum, difference;
    } cases[] = {
        {6'000'000'000, 1, 6'000'000'001, 5'999'999'999},
        {kMost, 1, kMost, kMost - 1},
        {kMost, -1, kMost - 1, kMost},
        {-kMost - 1, 1, -kMost, -kMost},
        {-kMost, -5, -kMost, -kMost + 5},
        {0, -kMost - 1, -kMost - 1, kMost},
    };
    for (const auto& [a, b, sum, difference] : cases) {
        EXPECT_EQ(saturating::plus(a, b), sum) << a << " + " << b;
        EXPECT_EQ(saturating::minus(a, b), difference) << a << " - " << b;
    }
}

}  // namespace
