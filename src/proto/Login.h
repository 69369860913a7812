// Module 1: logging in to the login server.
#pragma once

#include "proto/Message.h"

namespace Proto {

using Signature = Text<33>;

// The sizeof check pins the layout: 6 header bytes + 49 + 33 + 4 + 1 + 33 + 65 = 191, so a field
// added, resized or dropped stops the build.
struct [[gnu::packed]] stLoginC : Message<1, 1> {
    Account account;
    Name nickName;
    std::uint32_t ticks = 0;
    std::uint8_t unused = 0;
    Signature signature;
    Text<65> deviceToken;
};
static_assert(sizeof(stLoginC) == 191);

struct [[gnu::packed]] stReLoginC : Message<1, 11> {
    CharID charID = 0;
    Account account;
    Text<33> token;
    std::uint32_t ticks = 0;
    Signature signature;
};
static_assert(sizeof(stReLoginC) == 129);

// There is no count, so the refusal text is whatever follows the seven fixed bytes, up to its
// first zero.
struct [[gnu::packed]] stLoginResult : Message<1, 2> {
    std::uint8_t result = 0;  ///< 0 is success.

    using Entry = char;  ///< Why the login was refused.
};
static_assert(sizeof(stLoginResult) == 7);

struct [[gnu::packed]] stLoginKicked : Message<1, 5> {
    enum Reason : std::uint8_t { LoggedInElsewhere = 0, Kicked = 1 };

    std::uint8_t reason = 0;
};
static_assert(sizeof(stLoginKicked) == 7);

/// Precedes every request for a room list.
struct [[gnu::packed]] stSwitchChannelC : Message<1, 12> {
    std::uint8_t channel = 4;
};
static_assert(sizeof(stSwitchChannelC) == 7);

// The maximum multiple comes before the minimum here, while stCreatePwdRoomC has them the other
// way round, so copy between the two field by field.
struct [[gnu::packed]] tPwdRoom {
    RoomID roomID = 0;
    std::uint32_t ante = 0;
    std::uint32_t smallBlind = 0;
    std::uint32_t unread = 0;
    std::uint32_t maxMultiple = 0;
    std::uint32_t minMultiple = 0;
};
static_assert(sizeof(tPwdRoom) == 24);

// readList follows count only as far as the bytes go: 58 bytes with a count of 5 give (58 - 10) /
// 24 = 2 rooms.
struct [[gnu::packed]] stPwdRoomList : Message<1, 13> {
    std::uint32_t count = 0;

    using Entry = tPwdRoom;
};
static_assert(sizeof(stPwdRoomList) == 10);

}  // namespace Proto
