// The stand-in login server, room server and web server, on free ports of the loopback. See docs/standin.md.
#pragma once

#include "standin/login/LoginServer.h"
#include "standin/room/RoomServer.h"
#include "standin/web/WebServer.h"

namespace standin {

class Servers {
public:
    /// `siteFolder` holds the served files; the build links it as "site" beside the bundle.
    Servers(std::string siteFolder, std::uint32_t seed);

    /// Lets the TCP servers read, play and write. Call it on the game thread before each frame.
    void step();

    /// The payment service's word that the latest order has been paid. False when there is no open order.
    bool confirmPayment();

    /// Set him up before the login; afterwards login().tellChips() and tellBag() pass a change on.
    Player& player() { return m_world.player; }
    Rooms& rooms() { return m_world.rooms; }
    /// Changes reach the client with the next request that it makes of them.
    Clubs& clubs() { return m_world.clubs; }
    GuessHand& guessHand() { return m_world.guessHand; }
    /// The room tells the client of a change with the next hand it counts.
    CardParty& cardParty() { return m_world.cardParty; }
    /// login().tellDealers() tells the client where she is now.
    DealerRooms& dealerRooms() { return m_world.dealerRooms; }
    /// Every session key that the login server has handed out.
    const std::vector<std::uint32_t>& sessionKeys() const { return m_world.sessionKeys; }
    LoginServer& login() { return m_login; }
    RoomServer& room() { return m_room; }
    WebServer& web() { return m_web; }
    /// Null while the player is in no room.
    Table* table() { return m_room.table(); }

private:
    World m_world;
    RoomServer m_room{m_world, m_login};
    LoginServer m_login{m_world, m_room};
    WebServer m_web;
};

}  // namespace standin
