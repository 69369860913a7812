// The road into a room: the login server's orders and the first words with the room server.
#pragma once

#include "proto/Message.h"
#include "proto/RoomType.h"

namespace Proto {

using RoomPassword = Text<3>;

struct [[gnu::packed]] stQuickStartC : Message<2, 2> {
    std::uint32_t unused = 0;
};
static_assert(sizeof(stQuickStartC) == 10);

struct [[gnu::packed]] stRoomOrder : Message<2, 3> {
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stRoomOrder) == 28);

/// Where the player still sits. In a sit-and-go the two halves of `matchID` are the enrolment's two ids.
struct [[gnu::packed]] tRoomToReEnter {
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
    std::uint32_t matchID = 0;
    std::uint32_t matchUniqueID = 0;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(tRoomToReEnter) == 35);

struct [[gnu::packed]] stReEnterRoom : Message<2, 20> {
    tRoomToReEnter room;
};
static_assert(sizeof(stReEnterRoom) == 41);

struct [[gnu::packed]] stReEnterPwdRoom : Message<2, 115> {
    tRoomToReEnter room;
    RoomPassword password;
};
static_assert(sizeof(stReEnterPwdRoom) == 44);

/// A table of the player's own. The record is kept for the whole process and also remembers the room last entered.
struct [[gnu::packed]] stCreateRoomC : Message<2, 60> {
    RoomID lastRoomID = 0;
    std::uint8_t unused[4 + 33 + 49] = {};
    std::uint8_t locked = 0;
    std::uint8_t capacity = 0;
    std::uint32_t bigBlind = 0;
    std::uint8_t carryMultiple = 0;
    std::uint32_t seconds = 0;
    std::uint8_t unusedToo = 0;
};
static_assert(sizeof(stCreateRoomC) == 108);

struct [[gnu::packed]] stCreateRoomResult : Message<2, 61> {
    std::uint16_t unread = 0;
    RoomID roomID = 0;
    std::uint32_t unreadToo = 0;
    std::uint32_t sessionKey = 0;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stCreateRoomResult) == 42);

struct [[gnu::packed]] stFollowFriendResult : Message<2, 84> {
    std::uint8_t unread[53] = {};
    std::uint8_t online = 0;
    RoomID roomID = 0;  ///< 0 when the friend is in no room.
    ServerRoomType roomType = ServerRoomType::None;
    Address address;
    std::uint16_t port = 0;
    std::uint32_t bigBlind = 0;
};
static_assert(sizeof(stFollowFriendResult) == 91);

using stTasteCardResult = Message<2, 102>;

struct [[gnu::packed]] stRoomPassword : Message<2, 114> {
    RoomPassword password;
    CharID charID = 0;
    RoomID roomID = 0;
};
static_assert(sizeof(stRoomPassword) == 17);

/// Who knocks at the room server.
struct [[gnu::packed]] tRoomVisitor {
    CharID charID = 0;
    Account account;
    std::uint32_t sessionKey = 0;
};
static_assert(sizeof(tRoomVisitor) == 57);

struct [[gnu::packed]] stRoomLoginC : Message<3, 2> {
    tRoomVisitor visitor;
};
static_assert(sizeof(stRoomLoginC) == 63);

struct [[gnu::packed]] stEnterRoomC : Message<3, 7> {
    tRoomVisitor visitor;
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
};
static_assert(sizeof(stEnterRoomC) == 68);

struct [[gnu::packed]] stEnterPwdRoomC : Message<3, 110> {
    tRoomVisitor visitor;
    RoomID roomID = 0;
    std::uint8_t roomType = 0;  ///< As the caller gave it, not the server's type.
    RoomPassword password;
};
static_assert(sizeof(stEnterPwdRoomC) == 71);

struct [[gnu::packed]] stEnterRoomFail : Message<3, 9> {
    static constexpr std::uint8_t kRoomFull = 1;

    std::uint32_t unread = 0;
    std::uint8_t reason = 0;
};
static_assert(sizeof(stEnterRoomFail) == 11);

/// The answer to entering a room, and the store's record of the current room.
struct [[gnu::packed]] stRoomInfo : Message<3, 10> {
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
    Name name;
    std::uint32_t smallBlind = 0;
    std::uint32_t bigBlind = 0;
    std::uint8_t capacity = 0;
    Chips minChip = 0;
    Chips maxChip = 0;
    std::uint32_t matchID = 0;
    std::uint32_t matchUniqueID = 0;
    std::uint16_t tableIdx = 0;
    CharID ownerCharID = 0;
    Name ownerName;
    std::uint8_t needPassword = 0;
    std::uint32_t roomEndTime = 0;  ///< In a password room, the ante.
    std::uint8_t bonusFlag = 0;
    Chips bonusAmount = 0;
    std::uint16_t unread = 0;
    std::uint32_t serviceFee = 0;
    std::uint8_t endMark = 1;  ///< Not read.
};
static_assert(sizeof(stRoomInfo) == 137);

struct [[gnu::packed]] stInvitation : Message<3, 42> {
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
    std::uint32_t bigBlind = 0;
    std::uint8_t unread[17] = {};
    std::uint8_t seatID = 0;
    std::uint32_t unreadToo = 0;
    Account inviter;
    Account invited;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stInvitation) == 157);

struct [[gnu::packed]] stPwdRoomAddress : TableMessage<105> {
    std::uint16_t port = 0;

    using Entry = char;  ///< Dotted IPv4.
};
static_assert(sizeof(stPwdRoomAddress) == 17);

struct [[gnu::packed]] stCreatePwdRoomC : TableMessage<107> {
    CharID ownerCharID = 0;
    Account account;
    ServerRoomType roomType = ServerRoomType::None;
    std::uint32_t smallBlind = 0;
    std::uint8_t capacity = 0;
    std::uint8_t unused = 0;
    std::uint32_t ante = 0;
    std::uint32_t minMultiple = 0;
    std::uint32_t maxMultiple = 0;
    std::uint8_t unusedToo = 0;
    RoomPassword password;
};
static_assert(sizeof(stCreatePwdRoomC) == 91);

/// Answered by stRoomPassword.
struct [[gnu::packed]] stRoomPasswordC : TableMessage<108> {
    RoomID lockedRoomID = 0;
    CharID visitorCharID = 0;
};
static_assert(sizeof(stRoomPasswordC) == 23);

}  // namespace Proto
