// How a drawn colour is mixed with what lies beneath: source × one factor + destination × another.
#pragma once

#include <cstdint>

namespace engine {

/// The source is already multiplied by its alpha.
struct Blend {
    enum class Factor : std::uint8_t {
        Zero,
        One,
        SourceColor,
        OneMinusSourceColor,
        SourceAlpha,
        OneMinusSourceAlpha,
        DestinationColor,
        OneMinusDestinationColor,
        DestinationAlpha,
        OneMinusDestinationAlpha,
    };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    static constexpr Blend normal() { return {}; }
    static constexpr Blend additive() { return {Factor::One, Factor::One}; }
    static constexpr Blend replace() { return {Factor::One, Factor::Zero}; }
    /// Shows the source in the shape of what was drawn before.
    static constexpr Blend masked() { return {Factor::DestinationAlpha, Factor::Zero}; }

    constexpr bool operator==(const Blend&) const = default;
};

}  // namespace engine
