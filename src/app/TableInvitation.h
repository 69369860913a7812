// The dialog in which a friend asks the player to a table.
#pragma once

#include "proto/RoomEntry.h"

/// Shows nothing to a player who is at a table already.
void showTableInvitation(const Proto::stInvitation& invitation);
