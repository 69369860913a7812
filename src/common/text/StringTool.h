// Small tools for texts as bytes: replacing, splitting, hashing and reading numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace StringTool {

inline constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
inline const std::string EmptyString;

/// Removes every space, the inner ones too.
std::string& trim(std::string& text);
/// The text without line breaks and spaces.
std::string filter(std::string_view text);

/// The first `max` pieces between the separators that are not empty.
std::vector<std::string> split(std::string_view text, std::string_view separator, std::size_t max = SIZE_MAX);
/// The numbers of a dotted version, at least three; none for a text of fewer than two.
std::vector<int> versionParts(std::string_view version);

/// "1234567" as "1,234,567".
std::string digitalNum(std::string_view digits);

/// Reads as strtoul does, so a text without digits gives 0. False for a null text and a number beyond 32 bits.
bool try_parse_uint(const char* text, std::uint32_t* out, int base = 0, const char** end = nullptr);
std::uint32_t parse_uint(const char* text, std::uint32_t fallback = 0, int base = 0, const char** end = nullptr);

}  // namespace StringTool

namespace Utilities {

/// Replaces every `from`, left to right; what was put in is not searched again.
void string_replace(std::string& text, std::string_view from, std::string_view to);
/// Lowest byte first.
std::string intToStringIP(std::uint32_t address);

}  // namespace Utilities

namespace Tools {

/// Whether the text is a mainland mobile number.
bool is_phone_number(std::string_view text);

}  // namespace Tools

/// 31 bits.
std::uint32_t BKDRHash(std::string_view text);
