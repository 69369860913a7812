/*
 * Turns card names into a deal in two stages. stacked puts the named cards in their places and
 * leaves the rest at kNoCard; completed then fills those from the dice, so equal seeds and calls
 * give equal deals.
 */
#include "standin/dealer/Deal.h"

#include <bitset>
#include <sstream>

#include "engine/core/Log.h"
#include "state/cards/CGameLogic.h"

namespace standin {
namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
// The position is cast to Suit, and a position in kRanks plus one is the rank: "Td" gives rank 10
// and suit 0.
constexpr std::string_view kSuits = "dchs";

// Too many cards place none at all; too few leave the last places open.
void place(std::string_view text, std::span<Card> places) {
    const std::vector<Card> cards = parseCards(text);
    if (cards.size() > places.size()) return engine::log::error("stand-in: too many cards in \"{}\"", text);
    std::ranges::copy(cards, places.begin());
}

void forEachPlace(Deal& deal, const auto& visit) {
    for (HoleCards& cards : deal.holeCards.values) std::ranges::for_each(cards, visit);
    std::ranges::for_each(deal.board, visit);
}

}  // namespace

std::vector<Card> parseCards(std::string_view text) {
    std::vector<Card> cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::size_t rank = kRanks.find(word.front());
        const std::size_t suit = kSuits.find(word.back());
        if (word.size() != 2 || rank == kRanks.npos || suit == kSuits.npos) {
            engine::log::error("stand-in: \"{}\" is not a card", word);
            continue;
        }
        cards.push_back(makeCard(static_cast<Suit>(suit), static_cast<int>(rank) + 1));
    }
    return cards;
}

Deal Deal::stacked(const std::map<SeatID, std::string>& holeCards, std::string_view board) {
    Deal deal;
    // Seats count from 1, and at() throws for a seat outside the table.
    for (const auto& [seat, text] : holeCards) place(text, deal.holeCards.values.at(seat - 1));
    place(board, deal.board);
    return deal;
}

Deal Deal::completed(Dice& dice) const {
    Deal deal = *this;
    std::bitset<256> taken;
    // All named cards are marked before any is drawn, or a draw could repeat one that is named
    // further on. A card stacked twice is logged but stays.
    forEachPlace(deal, [&](Card card) {
        if (card != kNoCard && taken[card]) engine::log::error("stand-in: card {:#04x} is stacked twice", card);
        taken.set(card);
    });
    forEachPlace(deal, [&](Card& card) {
        if (card != kNoCard) return;
        do {
            card = dice.pick(CGameLogic::m_cbCardData);
        } while (taken[card]);
        taken.set(card);
    });
    return deal;
}

}  // namespace standin
