// The login server's part in the props that reach other players and the safe box: the rich-man card, the dragon balls
// and who holds them, and the banked chips.
#pragma once

#include "proto/Props.h"
#include "proto/Role.h"

namespace standin {

class LoginServer;
struct World;

class PropDesk {
public:
    PropDesk(LoginServer& server, World& world);

    /// What a login brings: the limits of the safe box, the player's own balls and his running jewel packs.
    void welcome();
    /// The player's own balls; the client asks for the standings in answer.
    void tellOwnBalls();
    /// Marks a jewel pack held and shows the award at once.
    void startJewelPack(int pack);

private:
    void tellStandings();
    void tellAwards(bool showNow);
    void bank(const Proto::stMoneyBankC& request);
    void payFromRichCard(const Proto::stRichCardC& request);
    void giveBall(const Proto::stGiveBallC& request);
    void combineBalls();

    LoginServer& m_server;
    World& m_world;
    /// Who holds each ball besides the player, by ball number less one; a zero id is nobody.
    std::array<Proto::ball_Player, 7> m_others{};
};

}  // namespace standin
