// The kinds of room as the lobby counts them. CRoomListData maps them to the servers' numbers.
#pragma once

#include <cstdint>

enum class enumGameRoomType : std::uint8_t {
    Junior = 0,
    Middle = 1,
    UpperMiddle = 2,  ///< Listed together with Middle.
    Master = 3,
    SelfCreated = 4,
    Area = 5,
    SitAndGo = 6,
    MultiTable = 7,
    None = 8,
};
