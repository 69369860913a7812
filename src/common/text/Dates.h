// Dates as texts.
#pragma once

#include <cstdint>
#include <string>

namespace Utilities {

/// "2023-11-14", in UTC.
std::string Time2String(std::int64_t seconds);
/// Reads a local time written in a strptime format. Fields that the format or the text lacks are 0.
std::int64_t strtotime(const std::string& text, const char* format = "%Y-%m-%d %H:%M:%S");

}  // namespace Utilities
