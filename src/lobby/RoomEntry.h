// The way from a hall into a room.
#pragma once

#include "proto/RoomList.h"
#include "state/rooms/CRoomListData.h"

namespace RoomEntry {

/// Whether the player may go straight in. If not, he has been asked for the password or told that he lacks the chips.
bool admits(const Proto::tRoomBase& room);
/// Notes the hall to come back to, and asks the room's server for a place.
void enter(stRoomInfo server, Proto::RoomID roomId, enumGameRoomType type);

}  // namespace RoomEntry
