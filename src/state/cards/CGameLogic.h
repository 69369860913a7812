// Names, compares and orders poker hands. It keeps no state, so anything may use it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "state/cards/Card.h"

/// A sorted hand taken apart into its runs of equal value.
struct tagAnalyseResult {
    /// The runs of one length, highest first.
    struct Group {
        int count = 0;
        std::array<int, 5> values{};
        FiveCards cards{};
    };

    Group singles;
    Group pairs;
    Group threes;
    Group fours;
};

/// Indexes into the hands given to CGameLogic::SelectMaxUser.
using UserWinList = std::vector<int>;

class CGameLogic {
public:
    enum class Outcome { Tie = 0, Worse = 1, Better = 2 };

    static const std::array<Card, 52> m_cbCardData;

    /// The rank, except that an ace counts 14.
    static int GetCardLogicValue(Card card);
    /// Highest value first, then highest suit; missing cards sink to the end.
    static void SortCardList(std::span<Card> cards);
    /// The order for display: larger groups first.
    static void SortCardData(std::span<Card> cards);

    /// These three take hands sorted by SortCardList. A missing card is part of no group, straight or flush.
    static tagAnalyseResult AnalysebCardData(const FiveCards& cards);
    static HandType GetCardType(std::span<const Card> cards);
    /// How `first` does against `next`.
    static Outcome CompareCard(const FiveCards& first, const FiveCards& next);

    /// Puts the best five into `out`, sorted. With `tidy` they come in display order and without the kickers.
    static HandType FiveFromSeven(const HoleCards& hand, const FiveCards& board, FiveCards& out, bool tidy);
    /// The best of several sorted hands, with all that tie it. A hand that starts with no card is out.
    static UserWinList SelectMaxUser(std::span<const FiveCards> hands);

    /// Deals `out` from a fresh deck; places beyond the deck get no card.
    static void RandCardList(std::span<Card> out);

    static std::string_view GetCardTypeString(HandType type);
};
