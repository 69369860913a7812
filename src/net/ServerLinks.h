// The two connections of the game, and the way every request leaves on them.
//
//     Proto::stRaiseC raise;
//     raise.amount = 200;
//     SendRoomServerData(raise);
//     SendRoomServerData(Proto::packText(chat, "hello"));
#pragma once

#include "net/TcpSocket.h"

class ServerLinks {
public:
    static ServerLinks* shared();

    TcpSocket login;
    TcpSocket room;
};

/// These return false when the message will not be sent, as on a closed connection.
bool SendLoginServerData(Proto::Bytes message);
bool SendRoomServerData(Proto::Bytes message);

template <Proto::Packed M>
bool SendLoginServerData(const M& message) {
    return SendLoginServerData(Proto::bytesOf(message));
}

template <Proto::Packed M>
bool SendRoomServerData(const M& message) {
    return SendRoomServerData(Proto::bytesOf(message));
}

bool isLoginServerConnected();
bool isRoomServerConnected();
void LoginDisConnect();
void RoomDisConnect();
