// The card party: prizes for hands won with a flush, a full house, four of a kind, a straight flush or a royal flush,
// as the web's activityClient.xml lists them. The room server counts the player's hands won and reports the prizes.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/TableExtras.h"
#include "state/cards/Card.h"

namespace standin {

class CardParty {
public:
    struct Prize {
        std::uint16_t id = 0;
        HandType kind = HandType::None;
        std::uint16_t needed = 0;
        std::uint32_t left = 0;
        std::uint16_t progress = 0;
        std::uint8_t status = 0;  ///< 0 running, 1 to be claimed, 2 claimed.
        Proto::Chips chips = 0;   ///< The prize, when it is paid in chips.
    };

    /// The server's number of the activity.
    static constexpr std::int32_t kActivityID = 1;

    CardParty();

    /// Counts a hand that the player has won with that kind. Returns the prize that moved, if any.
    const Prize* countWin(HandType kind);
    const std::vector<Prize>& prizes() const { return m_prizes; }
    std::vector<Proto::tCardPartyItem> entries() const;
    /// Null for an id that is not a prize.
    Prize* find(int id);
    /// Three regulars have won each prize before the player.
    static constexpr int kEarlierWinners = 3;
    static Proto::tCardPartyItem entry(const Prize& prize);

private:
    std::vector<Prize> m_prizes;
};

}  // namespace standin
