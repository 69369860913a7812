// The login server's answers about rooms: lists, details and counts.
#pragma once

#include "standin/wire/Traffic.h"

namespace standin {

class RoomServer;
class Rooms;
class TcpServer;

void addLobbyHandlers(TcpServer& server, Rooms& rooms, const RoomServer& roomServer);
Message lockedRoomList(const Rooms& rooms);

}  // namespace standin
