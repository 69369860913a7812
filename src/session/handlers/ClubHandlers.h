// Changes to the player's club. All are ignored while clubs are switched off.
#pragma once

#include "proto/Club.h"

namespace handlers {

void onClubFresh(const Proto::stClubRefresh& refresh);
void onClubMembers(const Proto::stMyClubMemeberS& membership);

}  // namespace handlers
