// The lobby's lists of rooms. All of it travels on the login connection.
#pragma once

#include "proto/Message.h"
#include "proto/RoomType.h"

namespace Proto {

// Send stSwitchChannelC before this.
struct [[gnu::packed]] stRoomListC : Message<3, 3> {
    ServerRoomType roomType = ServerRoomType::None;
    std::uint8_t page = 0;  ///< For the city hall, the area.
};
static_assert(sizeof(stRoomListC) == 8);

struct [[gnu::packed]] tRoomBase {
    RoomID roomID = 0;
    std::uint8_t capacity = 0;
    std::uint8_t playerCount = 0;
    std::uint32_t smallBlind = 0;
};
static_assert(sizeof(tRoomBase) == 10);

// A 16-bit count with ten-byte entries: three rooms make 10 + 3 * 10 = 40 bytes. A count larger
// than the bytes allow is cut down by readList.
struct [[gnu::packed]] stRoomList : Message<3, 4> {
    ServerRoomType roomType = ServerRoomType::None;
    std::uint8_t areaID = 0;
    std::uint16_t count = 0;

    using Entry = tRoomBase;
};
static_assert(sizeof(stRoomList) == 10);

struct [[gnu::packed]] stRoomDetailC : Message<3, 5> {
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
};
static_assert(sizeof(stRoomDetailC) == 11);

// The unread bytes put platformID at byte 37 and seatID at byte 87 of each entry, and keep the
// step between entries at 88.
struct [[gnu::packed]] tPlayerBrief {
    std::uint8_t unread[37] = {};
    Account platformID;
    std::uint8_t unreadToo = 0;
    std::uint8_t seatID = 0;
};
static_assert(sizeof(tPlayerBrief) == 88);

// The players follow the 121 fixed bytes, so two of them make 121 + 2 * 88 = 297.
struct [[gnu::packed]] stRoomDetail : Message<3, 6> {
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
    Address address;
    std::uint16_t port = 0;
    std::uint8_t isOpen = 0;  ///< 0 for a locked table.
    CharID ownerCharID = 0;
    Name ownerName;
    Account ownerAccount;
    std::uint8_t count = 0;

    using Entry = tPlayerBrief;
};
static_assert(sizeof(stRoomDetail) == 121);

struct [[gnu::packed]] stWatcherCountsC : Message<3, 112> {
    ServerRoomType roomType = ServerRoomType::None;
};
static_assert(sizeof(stWatcherCountsC) == 7);

// Carries no more than the id and the number, so match it to a tRoomBase by roomID. One byte holds
// at most 255 watchers.
struct [[gnu::packed]] tRooomWatcherNum {
    RoomID roomID = 0;
    std::uint8_t watchers = 0;
};
static_assert(sizeof(tRooomWatcherNum) == 5);

struct [[gnu::packed]] stWatcherCounts : Message<3, 113> {
    ServerRoomType roomType = ServerRoomType::None;
    std::uint16_t count = 0;

    using Entry = tRooomWatcherNum;
};
static_assert(sizeof(stWatcherCounts) == 9);

using stHallOpenedC = Message<2, 79>;
using stHallTipSeenC = Message<2, 19>;

using stOnlineCountsC = Message<2, 86>;

// Eight fixed counters without a count field: 6 + 8 * 4 = 38 bytes. read gives null for a message
// with fewer.
struct [[gnu::packed]] stOnlineCounts : Message<2, 87> {
    std::uint32_t counts[8] = {};
};
static_assert(sizeof(stOnlineCounts) == 38);

}  // namespace Proto
