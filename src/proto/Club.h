// Module 6 and the one club message of module 2.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] stMyClubMemeberS : Message<2, 26> {
    std::uint8_t isMember = 0;
    CharID charID = 0;
    std::uint8_t unread[49] = {};
    std::uint32_t clubID = 0;
    std::uint8_t unreadToo[17] = {};
};
static_assert(sizeof(stMyClubMemeberS) == 81);

struct [[gnu::packed]] stClubRefresh : Message<6, 66> {
    enum Flag : std::uint8_t { Clubs = 0x01, Members = 0x02, JoinRequests = 0x04, ClosePage = 0x10 };

    std::uint32_t clubID = 0;
    std::uint8_t flags = 0;
};
static_assert(sizeof(stClubRefresh) == 11);

}  // namespace Proto
