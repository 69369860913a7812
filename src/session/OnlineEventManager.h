// The steps that concern the whole session: ending it, taking it up again, and entering a room.
#pragma once

#include <string>

#include "proto/RoomEntry.h"
#include "state/rooms/enumGameRoomType.h"

class OnlineEventManager {
public:
    /// Closes both connections and forgets the session; with `all`, the platform's login too.
    static void clearGameData(bool all);
    static void onLogOut(bool all);
    static void onReConnect();

    /// Asks for a place in the room and, away from the table scene, opens the loading scene. False when the room
    /// server cannot be reached, which the player has then been told.
    static bool onRequestEnterRoom(const std::string& host, int port, Proto::RoomID roomId, enumGameRoomType type);

    /// The plain road into a room that a server has just assigned, such as a tournament's: no password, and always
    /// through the loading scene.
    static bool enterAssignedRoom(const std::string& host, int port, Proto::RoomID roomId, Proto::ServerRoomType type,
                                  std::uint32_t sessionKey);

    static Proto::tRoomVisitor ownVisitor(std::uint32_t sessionKey);
    static void showLoadingSceneToJoin();
};
