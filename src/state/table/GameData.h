// The hand in progress. Seats count from 1, and 0 is no seat.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "proto/Message.h"
#include "state/cards/Card.h"

using Chips = Proto::Chips;

enum class GameStep { None = 0, PreFlop = 1, Flop = 2, Turn = 3, River = 4, Over = 5 };

struct GameData {
    struct Pool {
        Chips chip = 0;
        std::vector<int> winSeatIDs;
        std::array<Chips, Proto::kMaxSeats> seatChips{};  ///< What each seat put in, from seat 1.
    };

    /// Clears the cards, the pots, the largest bet and the acting seat; the stage and the seats' roles stay.
    void reset() {
        turnMaxChip = 0;
        curSeatID = 0;
        clearHand();
    }
    /// Clears the pots and the cards on the board.
    void clearHand() {
        pools = {};
        publicCards = {};
        clearActiveCards();
    }
    /// Nobody acts until the server names the next seat.
    void passTurn() {
        curSeatID = 0;
        turnTimeLeft = 0;
    }
    /// The hand is over for this client, whatever the server still sends of it.
    void leaveHand() { gameStep = GameStep::None; }
    /// Gives a pot to its winners: it is empty afterwards.
    Pool payOut(std::size_t pot) { return std::exchange(pools.at(pot), {}); }
    void clearActiveCards() { highlightCards = {}; }
    bool isHandRunning() const { return gameStep != GameStep::None && gameStep != GameStep::Over; }

    FiveCards publicCards{};
    FiveCards highlightCards{};  ///< The cards that make the own best hand.
    GameStep gameStep = GameStep::None;
    int lastDealerSeatID = 0;
    int dealerSeatID = 0;
    int smallBlindSeatID = 0;
    int maxBlindSeatID = 0;
    int curSeatID = 0;
    Chips turnMaxChip = 0;                       ///< What a call must reach in this betting round.
    Chips minRaise = 0;                          ///< What a raise must add to a call.
    std::array<Pool, Proto::kMaxSeats> pools{};  ///< The main pot first.
    int turnTimeLeft = 0;                        ///< Seconds, when the turn was announced.
    int pendingSeatID = 0;                       ///< The seat to take when the table's snapshot arrives.
    std::uint32_t curSmallBlind = 0;
};
