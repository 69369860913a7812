/*
 * Settles a side bet on the player's two hole cards. place() stores the multiplier, and settle()
 * takes the stake, looks up the odds through typeOf() and records wins. A multiplier of 0 means
 * that no bet is running.
 */
#include "standin/world/GuessHand.h"

#include <algorithm>

#include "standin/world/Person.h"

namespace standin {

namespace {

constexpr int kAce = 1;
constexpr int kKing = 13;
constexpr int kQueen = 12;
constexpr int kJack = 11;

}  // namespace

int GuessHand::typeOf(const HoleCards& cards) {
    // Aces have rank 1 but count as 14 here, so ace and king give high 1 and low 13: type 1 when
    // suited, paying 25 times, otherwise type 3, paying 15.
    const int high = std::max(rankOf(cards[0]), rankOf(cards[1]),
                              [](int a, int b) { return (a == kAce ? 14 : a) < (b == kAce ? 14 : b); });
    const int low = rankOf(cards[0]) == high ? rankOf(cards[1]) : rankOf(cards[0]);
    const bool suited = suitOf(cards[0]) == suitOf(cards[1]);
    if (high == low) {
        if (high == kAce) return 0;
        return high >= kJack ? 4 : 6;
    }
    if (high != kAce) return -1;
    if (low == kKing) return suited ? 1 : 3;
    if (low == kQueen || low == kJack) return suited ? 2 : 5;
    return -1;
}

void GuessHand::place(const Proto::stGuessHandC& bet) {
    m_multiplier = bet.multiplier;
    m_autoContinue = bet.multiplier != 0 && bet.autoContinue != 0;
}

void GuessHand::settle(Player& player, std::uint32_t smallBlind, const HoleCards& cards) {
    if (m_multiplier == 0) return;
    // Widened before multiplying, so the product cannot overflow 32 bits. With a small blind of
    // 100 and multiplier 5 the stake is 500; two aces pay 25,000, a net gain of 24,500.
    const std::uint64_t stake = std::uint64_t{smallBlind} * m_multiplier;
    if (player.chips >= static_cast<Chips>(stake)) {
        player.chips -= static_cast<Chips>(stake);
        if (const int type = typeOf(cards); type >= 0) {
            const std::uint64_t win = stake * kOdds[type];
            player.chips += static_cast<Chips>(win);
            m_winners.push_back(
                {{cards[0], cards[1]}, static_cast<std::uint32_t>(stake), static_cast<std::uint32_t>(win)});
        }
    }
    // Reached even when the chips did not cover the stake: a bet for one hand ends unplayed, while
    // a continuing one tries again next hand.
    if (!m_autoContinue) m_multiplier = 0;
}

}  // namespace standin
