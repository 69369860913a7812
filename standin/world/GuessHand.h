// The guess-hand side bet at a cash table: the stake leaves the chips away from the table at the start of each hand,
// and a hand of the odds table pays its multiple.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "state/cards/Card.h"

namespace standin {

struct Player;

class GuessHand {
public:
    /// The multiples of the odds table, by hand type, as the web server's app.xml gives them.
    static constexpr std::uint32_t kOdds[] = {50, 25, 20, 15, 10, 5, 3};

    /// The hand type of two hole cards, or -1 for none of the table.
    static int typeOf(const HoleCards& cards);

    void place(const Proto::stGuessHandC& bet);
    /// At the start of a hand: takes the stake, pays a matching hand, and ends a bet that covered one hand.
    void settle(Player& player, std::uint32_t smallBlind, const HoleCards& cards);

    std::uint16_t multiplier() const { return m_multiplier; }
    bool autoContinues() const { return m_autoContinue; }
    /// The newest last.
    const std::vector<Proto::tGuessItem>& winners() const { return m_winners; }

private:
    std::uint16_t m_multiplier = 0;
    bool m_autoContinue = false;
    std::vector<Proto::tGuessItem> m_winners;
};

}  // namespace standin
