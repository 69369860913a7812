// The kinds of room as the servers count them, and the room ids that mean something of their own.
#pragma once

#include "proto/Message.h"

namespace Proto {

enum class ServerRoomType : std::uint8_t {
    None = 0,
    Junior = 1,
    Middle = 2,
    UpperMiddle = 3,
    Master = 4,
    Area = 5,
    SelfCreated = 6,
    SitAndGo = 7,
    MultiTable = 8,
};

constexpr bool isTournament(ServerRoomType type) {
    return type == ServerRoomType::SitAndGo || type == ServerRoomType::MultiTable;
}

constexpr bool isPasswordRoom(RoomID id) {
    return id >= 9'000'000 && id <= 9'000'100;
}

/// The lobby lists both middle types as one, so a request tells them apart by the id.
constexpr bool isUpperMiddleRoom(RoomID id) {
    return id >= 3'000'000 && id <= 3'999'998;
}

}  // namespace Proto
