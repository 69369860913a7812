// The login server's part in the clubs: it changes the club model when the player may make a request, and answers
// only with the refresh notice, the player's own-club record and his chips.
#pragma once

#include "proto/Club.h"

namespace standin {

class LoginServer;
struct World;

void addClubHandlers(LoginServer& server, World& world);
Proto::stMyClubMemeberS membershipOf(World& world);

}  // namespace standin
