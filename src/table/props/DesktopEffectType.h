// The kinds of interactive props, as the room's messages number them.
#pragma once

#include <cstdint>

enum class DESKTOPEFFECTTYPE : std::int16_t {
    Flower = 1,
    Rock = -1,
    Kiss = 5,
    Egg = -5,
    /// A trial of the master room, given from the bag.
    TrialCard = 6,
    /// A promotion card, given from the bag.
    PromotionCard = 7,
};

/// Flower, rock, kiss and egg fly across the table; the cards are gifts.
constexpr bool isThrown(DESKTOPEFFECTTYPE kind) {
    return kind != DESKTOPEFFECTTYPE::TrialCard && kind != DESKTOPEFFECTTYPE::PromotionCard;
}
