// The two bets beside the hand: the jackpot, or lucky pool, and the guess at the own hole cards.
#pragma once

#include <cstdint>
#include <set>

#include "proto/RoomType.h"

struct BounsInfo {
    Proto::Chips amount = 0;
    std::uint8_t flag = 0;
};

/// Outlives the panel, so that the next table can restore it.
struct GuessHandChoice {
    bool bought = false;
    bool autoContinue = false;
    std::uint32_t multiplier = 1;

    /// A bet without auto-continue covers one hand; the start of a hand ends it.
    void handStarted() {
        if (!autoContinue) bought = false;
    }
};

class SideBetStore {
public:
    const BounsInfo& getBounsInfo() const { return m_jackpot; }
    /// Posts Event::JackpotInfo.
    void setBounsInfo(const BounsInfo& jackpot);
    /// Keeps the low 32 bits, and posts nothing.
    void setBounsAmount(Proto::Chips amount) { m_jackpot.amount = static_cast<std::uint32_t>(amount); }

    /// Whether the player has entered the jackpot of the current table.
    bool isBuyLuckyPool() const { return m_luckyPoolBought; }
    void setBuyLuckyPool(bool bought) { m_luckyPoolBought = bought; }
    /// The room types in which the player enters it at every table.
    bool isBuyLuckPool(Proto::ServerRoomType type) const { return m_bookedRoomTypes.contains(type); }
    void addBuyLuckPool(Proto::ServerRoomType type) { m_bookedRoomTypes.insert(type); }
    void removeBuyLuckPool(Proto::ServerRoomType type) { m_bookedRoomTypes.erase(type); }

    GuessHandChoice guessHand;

protected:
    void clearBookedLuckyPools() { m_bookedRoomTypes.clear(); }

private:
    BounsInfo m_jackpot;
    bool m_luckyPoolBought = false;
    std::set<Proto::ServerRoomType> m_bookedRoomTypes;
};
