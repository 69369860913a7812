// Module 6 and the one club message of module 2. Every request but the creation names its club first; the server
// answers none of them directly, only through (6, 66) and (2, 26).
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

struct [[gnu::packed]] stCreateClubC : Message<6, 10> {
    std::uint8_t unused[57] = {};
    Name name;
    std::uint32_t logo = 0;
    Text<92> introduction;
};
static_assert(sizeof(stCreateClubC) == 192);

/// The head of every other club request.
template <std::uint8_t Function>
struct [[gnu::packed]] ClubRequest : Message<6, Function> {
    std::uint32_t clubID = 0;
};

struct [[gnu::packed]] stJoinClubC : ClubRequest<11> {
    std::uint8_t unused[53] = {};
};
static_assert(sizeof(stJoinClubC) == 63);

struct [[gnu::packed]] stClubJoinSettingsC : ClubRequest<12> {
    std::uint32_t unused = 0;
    std::uint8_t autoJoin = 0;
    std::uint64_t autoJoinChips = 0;
};
static_assert(sizeof(stClubJoinSettingsC) == 23);

struct [[gnu::packed]] stAnswerJoinRequestC : ClubRequest<13> {
    std::uint32_t unused = 0;
    CharID applicant = 0;
    std::uint8_t accept = 0;
};
static_assert(sizeof(stAnswerJoinRequestC) == 19);

/// Leaving, upgrading and dissolving name only the club.
template <std::uint8_t Function>
struct [[gnu::packed]] ClubOnlyRequest : ClubRequest<Function> {
    std::uint32_t unused = 0;
};
using stLeaveClubC = ClubOnlyRequest<15>;
using stUpgradeClubC = ClubOnlyRequest<22>;
using stDissolveClubC = ClubOnlyRequest<88>;
static_assert(sizeof(stLeaveClubC) == 14);

/// Appointing, handing over and expelling name a member; contributing names an amount instead.
template <std::uint8_t Function>
struct [[gnu::packed]] ClubMemberRequest : ClubRequest<Function> {
    std::uint32_t unused = 0;
    std::uint32_t value = 0;
};
using stAppointViceHeadC = ClubMemberRequest<16>;
using stHandOverHeadC = ClubMemberRequest<17>;
using stExpelMemberC = ClubMemberRequest<18>;
/// The value is the chips.
using stContributeC = ClubMemberRequest<20>;
static_assert(sizeof(stExpelMemberC) == 18);

struct [[gnu::packed]] tClubAssetShare {
    CharID charID = 0;
    std::uint32_t chips = 0;
};
static_assert(sizeof(tClubAssetShare) == 8);

struct [[gnu::packed]] stHandOutAssetsC : ClubRequest<30> {
    std::uint8_t count = 0;

    using Entry = tClubAssetShare;
};
static_assert(sizeof(stHandOutAssetsC) == 11);

}  // namespace Proto
