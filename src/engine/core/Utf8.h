// Reading and writing UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a non-empty `text`. A broken sequence gives kReplacement and costs one byte.
char32_t take(std::string_view& text);
void append(std::string& text, char32_t character);
bool isValid(std::string_view text);
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view first(std::string_view text, std::size_t count);
/// As many whole characters as fit `bytes`.
std::string_view fit(std::string_view text, std::size_t bytes);

}  // namespace engine::utf8
