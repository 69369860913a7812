// A table as a test prepares it. Nobody comes or goes there, and no hand starts before the player sits.
//
//     {.button = 2, .playerCards = "As Kd", .board = "Ah 7c 2d 9s 3h",
//      .opponents = {{.seat = 2, .cards = "Qh Qd", .script = "raise 300, check"}, {.seat = 3}}}
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "standin/dealer/Opponent.h"
#include "standin/world/Rooms.h"

namespace standin {

struct OpponentSetup {
    SeatID seat = kNoSeat;
    Chips stack = 10'000;
    std::string cards;   ///< Of the first hand; what is not named is shuffled.
    std::string script;  ///< In the words of parseActions(). It runs on over the hands.
    Style style = Style::Passive;
};

struct TableSetup {
    RoomType type = RoomType::Junior;
    RoomKind kind = RoomKind::Plain;
    int capacity = 6;
    Chips smallBlind = 50;
    SeatID button = kNoSeat;  ///< Of the first hand; by default the lowest seat that is taken.

    /// With a seat the player is found sitting there, and his stack costs him nothing. Without one the client seats
    /// him as it always does: on the lowest free seat, with 100 big blinds.
    SeatID playerSeat = kNoSeat;
    Chips playerStack = 10'000;
    std::string playerCards;
    std::string board;
    std::vector<OpponentSetup> opponents;

    /// When false, play starts as soon as the table is prepared, so that the player can come in during a hand.
    bool waitsForPlayer = true;
    bool takesRecordFee = false;
    int hands = std::numeric_limits<int>::max();  ///< After so many the table rests.
};

}  // namespace standin
