// Reads numbers from text without throwing and without regard to the locale.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

/// Takes the number at the start of `text` off it, after any white space. Nothing when there is none that fits T.
template <class T>
std::optional<T> takeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    text.remove_prefix(end - text.data());
    return value;
}

/// The number at the start of `text`; what follows it does not matter.
template <class T>
std::optional<T> leadingNumber(std::string_view text) {
    return takeNumber<T>(text);
}

/// The number that makes up the whole of `text`.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    const auto value = takeNumber<T>(text);
    return text.empty() ? value : std::nullopt;
}

}  // namespace engine
