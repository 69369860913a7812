// Keeps the room that the player was last sent into, which a request for a self-built table has to name.
#pragma once

#include "proto/Message.h"

class CreateRoomDialog {
public:
    static void setRoomId(Proto::RoomID roomId) { s_roomId = roomId; }
    static Proto::RoomID getRoomId() { return s_roomId; }

private:
    static inline Proto::RoomID s_roomId = 0;
};
