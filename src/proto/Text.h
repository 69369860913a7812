// A text field of fixed size inside a message. Reading stops at its first zero or at its end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Proto {

inline std::string_view textBeforeZero(std::span<const char> field) {
    return {field.data(), std::size_t(std::ranges::find(field, '\0') - field.begin())};
}

/// As many whole characters as fit `bytes`. A text that is not UTF-8 is taken for GBK.
std::string_view fitText(std::string_view text, std::size_t bytes);

template <std::size_t Size>
struct [[gnu::packed]] Text {
    char bytes[Size] = {};

    std::string_view view() const { return textBeforeZero(bytes); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return bytes[0] == '\0'; }
    bool operator==(std::string_view text) const { return view() == text; }

    /// Cuts the text so that a zero still closes it.
    Text& operator=(std::string_view text) {
        fill(fitText(text, Size - 1));
        return *this;
    }

    /// For a field that needs no closing zero.
    void fill(std::string_view text) {
        Text filled;
        std::ranges::copy(fitText(text, Size), filled.bytes);
        *this = filled;
    }
};

}  // namespace Proto
