// How much charm a thrown prop gives or takes. It follows the stakes of the table.
#pragma once

#include <cstdint>
#include <string>

#include "table/props/DesktopEffectType.h"

namespace propCharm {

/// In chips: the small blind but at least 50 at a cash table, a hundredth of the sit-and-go's entry fee, the
/// tournament's tip; five times that for a kiss or an egg.
std::int64_t amount(DESKTOPEFFECTTYPE kind);
/// "+" for a flower or a kiss, "-" for a rock or an egg, and the amount in money text of so many digits.
std::string text(DESKTOPEFFECTTYPE kind, int digits);

}  // namespace propCharm
