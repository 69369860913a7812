/*
 * Keeps a fixed list of prizes and the player's progress towards each. countWin() moves a prize
 * from running to claimable, and entries() turns the list into protocol items. Claiming is up to
 * the caller, through the pointer that find() gives.
 */
#include "standin/world/CardParty.h"

#include <algorithm>

namespace standin {

CardParty::CardParty()
    : m_prizes{{.id = 1, .kind = HandType::Flush, .needed = 3, .left = 97, .chips = 20'000},
               {.id = 2, .kind = HandType::FullHouse, .needed = 2, .left = 18, .chips = 100'000},
               {.id = 3, .kind = HandType::FourOfAKind, .needed = 1, .left = 7},
               {.id = 4, .kind = HandType::StraightFlush, .needed = 1, .left = 4},
               {.id = 5, .kind = HandType::RoyalFlush, .needed = 1, .left = 1, .chips = 10'000'000}} {}

// The list is filled in the constructor and never grows, so the pointer stays good as long as the
// party does.
CardParty::Prize* CardParty::find(int id) {
    const auto prize = std::ranges::find(m_prizes, id, &Prize::id);
    return prize == m_prizes.end() ? nullptr : &*prize;
}

const CardParty::Prize* CardParty::countWin(HandType kind) {
    const auto prize = std::ranges::find(m_prizes, kind, &Prize::kind);
    // Progress stops once a prize is claimable or none are left. The flush prize needs 3: the
    // third win sets status 1, and a fourth returns null.
    if (prize == m_prizes.end() || prize->status != 0 || prize->left == 0) return nullptr;
    ++prize->progress;
    if (prize->progress >= prize->needed) prize->status = 1;
    return &*prize;
}

Proto::tCardPartyItem CardParty::entry(const Prize& prize) {
    return {.itemID = prize.id, .progress = prize.progress, .status = prize.status, .awardsLeft = prize.left};
}

std::vector<Proto::tCardPartyItem> CardParty::entries() const {
    std::vector<Proto::tCardPartyItem> all;
    for (const Prize& prize : m_prizes) all.push_back(entry(prize));
    return all;
}

}  // namespace standin
