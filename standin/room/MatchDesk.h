// The room server's part in a tournament at its table: the standings, the blind rises and add-on offers, a bust with
// a rebuy offer, the rebuys and add-ons bought, the move to another table, and the end of the player's match.
#pragma once

#include <cstdint>

#include "proto/Message.h"

namespace standin {

class RoomServer;
class LoginServer;
struct World;

class MatchDesk {
public:
    /// How many players a multi-table match lists besides the player.
    static constexpr int kOthers = 27;
    /// The chips of the player in the standings, and what an add-on or rebuy adds.
    static constexpr std::uint32_t kPlayerChips = 3000;
    static constexpr std::uint32_t kRebuyChips = 3000;
    /// What a tournament seats the player with: no more than an add-on allows.
    static constexpr Proto::Chips kStartingStack = 2000;

    MatchDesk(RoomServer& server, LoginServer& login, World& world);

    /// The match users and then their chips, most first except for the player who stands in `ownPlace`.
    void tellStandings(int ownPlace = 3);
    /// A rise to that small blind; the add-on flag rides along.
    void raiseBlinds(Proto::Chips smallBlind, std::uint32_t secondsToNext, bool canAddOn);
    void tellAddOn(bool canAddOn);
    /// The player has lost his chips with rebuys left.
    void offerRebuy(std::uint32_t rebuysLeft);
    /// The player's table is broken up: he waits, and is seated at another.
    void reseat();
    /// The player's multi-table match is over at that place.
    void endMtt(std::uint16_t place);
    /// Where a player who walks out of a multi-table match ends.
    static constexpr std::uint16_t kWalkOutPlace = 24;
    /// Since endMtt(), until the player is seated at a match again.
    bool isMttOver = false;
    /// The player's sit-and-go is over at that place; it comes on the login link.
    void endSng(std::uint8_t place);

    int addOns = 0;
    int rebuys = 0;

private:
    RoomServer& m_server;
    LoginServer& m_login;
    World& m_world;
};

}  // namespace standin
