// The login server's live dealer: the rooms she hosts, her gifts and the rankings of her tips.
//
// She hosts the area's plain rooms of the highest blind, a prepared one of that blind too when it is prepared before
// the login, until `World::dealerRooms` moves her and tellDealers() says so. A gift to her costs its amount in ten
// thousands of chips, a plain tip a small blind.
#pragma once

namespace standin {

class LoginServer;
struct World;

void addDealerHandlers(LoginServer& server, World& world);
/// The dealer list and the gift list, as a login brings them.
void tellDealers(LoginServer& server, const World& world);

}  // namespace standin
