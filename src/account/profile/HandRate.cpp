#include "account/profile/HandRate.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

int handRate(std::uint32_t part, std::uint32_t hands) {
    if (hands == 0) return 0;
    if (part > hands) engine::log::warning("a record counts {} of {} hands played", part, hands);
    // Worked out in floats, as the game always has, and held within an int before it is cut to one.
    const float share = static_cast<float>(part) / static_cast<float>(hands) * 100.f;
    return static_cast<int>(std::min<double>(share, std::numeric_limits<int>::max()));
}
