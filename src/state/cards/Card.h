// A card is one byte: the suit in its high four bits and the rank in its low four.
#pragma once

#include <array>
#include <cstdint>

using Card = std::uint8_t;
using HoleCards = std::array<Card, 2>;
using FiveCards = std::array<Card, 5>;

/// A card that is not dealt or lies face down.
inline constexpr Card kNoCard = 0;

enum class Suit : std::uint8_t { Diamonds, Clubs, Hearts, Spades };

/// The numbers are those of the server's settlement.
enum class HandType : std::uint8_t {
    None = 0,
    HighCard = 1,
    OnePair = 2,
    TwoPair = 3,
    ThreeOfAKind = 4,
    Straight = 5,
    Flush = 6,
    FullHouse = 7,
    FourOfAKind = 8,
    StraightFlush = 9,
    RoyalFlush = 10,
};

/// Ranks run from 1, the ace, to 13, the king.
constexpr Card makeCard(Suit suit, int rank) {
    return static_cast<Card>(static_cast<int>(suit) << 4 | rank);
}

constexpr int rankOf(Card card) {
    return card & 0x0F;
}

constexpr Suit suitOf(Card card) {
    return static_cast<Suit>(card >> 4);
}
