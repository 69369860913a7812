// What the login server and the room server both keep in memory. It belongs to the game thread.
#pragma once

#include "standin/world/CardParty.h"
#include "standin/world/Clubs.h"
#include "standin/world/GuessHand.h"
#include "standin/world/Rooms.h"

namespace standin {

/// The plain rooms of one type and blind, which the live dealer hosts; of every blind of the type for 0.
struct DealerRooms {
    RoomType type = RoomType::Area;
    Chips smallBlind = 200;
};

struct World {
    explicit World(std::uint32_t seed) : dice(seed) { rooms.addOwnRooms(player); }

    Dice dice;
    Player player;
    Rooms rooms{dice};
    Clubs clubs;
    GuessHand guessHand;
    CardParty cardParty;
    DealerRooms dealerRooms;
    /// Handed out with the role data and shown at the room server; 0 before the first login.
    std::uint32_t sessionKey = 0;
    /// Every one handed out, the last included: none may show in the client's log.
    std::vector<std::uint32_t> sessionKeys;
};

}  // namespace standin
