// Module 2: what the slot machine asks of the login server, and what the server tells it.
#pragma once

#include "proto/Message.h"

namespace Proto {

// The order on the wire is default, step, maximum, minimum. All four have the same type, so
// swapping two of them would pass the size check unnoticed.
struct [[gnu::packed]] stSlotLimits : Message<2, 10> {
    Chips defaultBet = 0;
    Chips betStep = 0;
    Chips maxBet = 0;
    Chips minBet = 0;
};
static_assert(sizeof(stSlotLimits) == 38);

// The 6-byte header, three symbols and one further byte put winnings at offset 10.
struct [[gnu::packed]] stSlotSpin : Message<2, 27> {
    std::uint8_t symbols[3] = {};
    std::uint8_t unread = 0;
    Chips winnings = 0;
};
static_assert(sizeof(stSlotSpin) == 18);

struct [[gnu::packed]] stSlotPool : Message<2, 32> {
    Chips total = 0;
};
static_assert(sizeof(stSlotPool) == 14);

struct [[gnu::packed]] stSlotStamina : Message<2, 39> {
    std::uint16_t stamina = 0;
    std::uint16_t maxStamina = 0;
};
static_assert(sizeof(stSlotStamina) == 10);

struct [[gnu::packed]] stSlotDoubleUp : Message<2, 40> {
    std::uint8_t guessedColour = 0;
    std::uint8_t drawnColour = 0;
    std::uint8_t stars = 0;
    Chips winnings = 0;
};
static_assert(sizeof(stSlotDoubleUp) == 17);

using stSlotCollected = Message<2, 41>;

// The size covers the header and count but not the lines: three entries of 50 bytes make a message
// of 8 + 3 * 50 = 158 bytes.
struct [[gnu::packed]] stSlotHistory : Message<2, 43> {
    std::uint16_t count = 0;

    using Entry = Text<50>;
};
static_assert(sizeof(stSlotHistory) == 8);

struct [[gnu::packed]] stSlotRanking : Message<2, 54> {
    std::uint16_t count = 0;

    using Entry = Text<50>;
};
static_assert(sizeof(stSlotRanking) == 8);

// Requests. Each answer has the id of its request, but (2, 32) of kinds 2 and 3 is answered by (2, 54) and (2, 43).

using stSlotLimitsC = Message<2, 10>;
using stSlotStaminaC = Message<2, 39>;

// Left at its default, this asks for the pool, and stSlotPool comes back under the same (2, 32).
// The direction of travel therefore decides which structure fits the id.
struct [[gnu::packed]] stSlotListC : Message<2, 32> {
    enum Kind : std::uint8_t { Pool = 1, Ranking = 2, History = 3 };
    std::uint8_t kind = Pool;
};
static_assert(sizeof(stSlotListC) == 7);

struct [[gnu::packed]] stSlotSpinC : Message<2, 27> {
    Chips bet = 0;
};
static_assert(sizeof(stSlotSpinC) == 14);

// Shares (2, 40) with its answer stSlotDoubleUp, which is 17 bytes long against 8 here.
struct [[gnu::packed]] stSlotGuessC : Message<2, 40> {
    std::uint8_t rate = 1;    ///< 1, 2, 3 or 5.
    std::uint8_t colour = 0;  ///< 1 red, 2 blue.
};
static_assert(sizeof(stSlotGuessC) == 8);

using stSlotCollectC = Message<2, 41>;

struct [[gnu::packed]] stSlotQuestionC : Message<2, 55> {
    // Stricter than the field itself. Assigning to a Text<500> cuts at 499 bytes, so a text of 495
    // bytes would go in whole; whoever fills the field has to apply this limit first.
    static constexpr std::size_t kLongestText = 489;
    Text<500> text;
};
static_assert(sizeof(stSlotQuestionC) == 506);

}  // namespace Proto
