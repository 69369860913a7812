// Amounts of chips as texts and as chip pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

/// The plain number while it has at most `digits` digits; beyond that in 万, 亿 or 万亿 with as many decimals as
/// `digits` leaves room for, never rounded up: 123456 with 4 digits is "12.34万".
std::string GetMoneyString(std::int64_t amount, int digits);
/// 1234567 as "1,234,567".
std::string numberConvertToThousands(std::int64_t amount);

/// The largest chip that the amount holds.
std::int64_t getBaseNumber(std::int64_t amount);
std::string_view getchipImageFileName(std::int64_t denomination, bool red = false);

}  // namespace Utilities

namespace LongNumHandle {

/// Rounded: "1.23亿", "12.3万" or "12345".
std::string translationNum(double value);

}  // namespace LongNumHandle
