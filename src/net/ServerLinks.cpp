/*
 * Holds the login and room connections in one shared object and forwards each free function to the
 * matching socket.
 */
#include "net/ServerLinks.h"

ServerLinks* ServerLinks::shared() {
    // Created on first use and never deleted, so both sockets last until the process ends.
    static auto* instance = new ServerLinks;
    return instance;
}

bool SendLoginServerData(Proto::Bytes message) {
    return ServerLinks::shared()->login.send(message);
}

bool SendRoomServerData(Proto::Bytes message) {
    return ServerLinks::shared()->room.send(message);
}

bool isLoginServerConnected() {
    return ServerLinks::shared()->login.isConnected();
}

bool isRoomServerConnected() {
    return ServerLinks::shared()->room.isConnected();
}

void LoginDisConnect() {
    ServerLinks::shared()->login.disconnect();
}

void RoomDisConnect() {
    ServerLinks::shared()->room.disconnect();
}
