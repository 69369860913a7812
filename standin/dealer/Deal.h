// The cards of one hand: shuffled, or stacked in part or in whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/dealer/Dice.h"
#include "standin/dealer/Seats.h"
#include "state/cards/Card.h"

namespace standin {

/// "As Td 2c": ranks A, 2 to 9, T, J, Q, K and suits s, h, d, c. Logs an error for anything else.
std::vector<Card> parseCards(std::string_view text);

struct Deal {
    /// The cards that are named; the others stay open.
    static Deal stacked(const std::map<SeatID, std::string>& holeCards, std::string_view board);

    /// Fills the open places with cards that are not yet in the deal.
    Deal completed(Dice& dice) const;

    BySeat<HoleCards> holeCards;
    FiveCards board{};

    bool operator==(const Deal&) const = default;
};

}  // namespace standin
