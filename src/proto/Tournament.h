// Module 4: sit-and-go (SNG) and multi-table (MTT) tournaments.
#pragma once

#include "proto/Message.h"

namespace Proto {

/// The player's entry in an MTT. The address is empty until a table has been assigned.
struct [[gnu::packed]] stMttInfo {
    // No message header comes first, so this is a part of other data and not a message by itself.
    // The room, address and port appear in stNotiEnterMTTRoomS too, but in another order among the
    // other fields, so copy them field by field.
    RoomID roomID = 0;
    std::uint32_t matchID = 0;
    std::uint32_t matchUniqueID = 0;
    std::uint32_t beginTime = 0;
    std::uint8_t unread = 0;
    std::uint16_t playerCount = 0;
    std::uint16_t unreadToo = 0;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stMttInfo) == 43);

struct [[gnu::packed]] stEnrollSngC : Message<4, 1> {
    std::uint32_t sngID = 0;
};
static_assert(sizeof(stEnrollSngC) == 10);

struct [[gnu::packed]] stSngEnrolled : Message<4, 2> {
    // Sixteen bits here, but 32 in stEnrollSngC and tSngQueue. The width is part of the layout:
    // widening it would move roomID, address and port.
    std::uint16_t sngID = 0;
    std::uint16_t uniqueID = 0;
    RoomID roomID = 0;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stSngEnrolled) == 36);

using stQuitSngC = Message<4, 3>;

using stSngQueuesC = Message<4, 9>;

struct [[gnu::packed]] tSngQueue {
    std::uint32_t sngID = 0;
    std::uint32_t waiting = 0;
};
static_assert(sizeof(tSngQueue) == 8);

// Each queue takes 8 bytes after the 7 fixed ones, so three queues give 7 + 3 * 8 = 31 bytes.
struct [[gnu::packed]] stSngQueues : Message<4, 10> {
    std::uint8_t count = 0;

    using Entry = tSngQueue;
};
static_assert(sizeof(stSngQueues) == 7);

// The place is one byte here and two in stMttResult, where it also sits at another offset, so the
// two results need separate reading.
struct [[gnu::packed]] stSngResult : Message<4, 16> {
    std::uint32_t unread = 0;
    std::uint8_t place = 0;
};
static_assert(sizeof(stSngResult) == 11);

struct [[gnu::packed]] stSignUpMttC : Message<4, 21> {
    std::uint32_t matchID = 0;
};
static_assert(sizeof(stSignUpMttC) == 10);

// Answers under the id of the request, but accepted comes first and pushes matchID from offset 6
// to 7. Reading one structure as the other would give a wrong match.
struct [[gnu::packed]] stSignUpMttResult : Message<4, 21> {
    std::uint8_t accepted = 0;
    std::uint32_t matchID = 0;
};
static_assert(sizeof(stSignUpMttResult) == 11);

struct [[gnu::packed]] stWithdrawMttC : Message<4, 22> {
    std::uint32_t matchID = 0;
};
static_assert(sizeof(stWithdrawMttC) == 10);

// Withdrawal, unlike signing up, has separate ids for the two directions: 22 for the request and
// 23 here.
struct [[gnu::packed]] stMttWithdrawn : Message<4, 23> {
    std::uint32_t matchID = 0;
};
static_assert(sizeof(stMttWithdrawn) == 10);

/// Shares its id with stMttWithdrawn, which is what the client takes that id for.
struct [[gnu::packed]] stChampionships : Message<4, 23> {
    std::uint32_t tournamentsPlayed = 0;
    std::uint16_t mttWins = 0;
    std::uint16_t sngWins = 0;
};
static_assert(sizeof(stChampionships) == 14);

using stMttCountsC = Message<4, 26>;

// An empty entry still takes its 10 bytes, so a reader has to step over it and go on to the next
// instead of stopping.
struct [[gnu::packed]] tMttCount {
    std::uint32_t matchID = 0;  ///< 0 for an empty entry.
    std::uint32_t beginTime = 0;
    std::uint16_t playerCount = 0;
};
static_assert(sizeof(tMttCount) == 10);

struct [[gnu::packed]] stMttCounts : Message<4, 26> {
    std::uint16_t count = 0;

    using Entry = tMttCount;
};
static_assert(sizeof(stMttCounts) == 8);

// Sending both times lets the wait be computed without the clock of the device: a serverTime of
// 1000 and a beginTime of 1060 leave 60.
struct [[gnu::packed]] stNotiMTTSoonS : Message<4, 27> {
    std::uint32_t matchID = 0;
    std::uint32_t serverTime = 0;
    std::uint32_t beginTime = 0;
};
static_assert(sizeof(stNotiMTTSoonS) == 18);

// Names the match twice. stAddOnC, stRebuyC and stMatchStandingsC ask for matchUniqueID, while
// signing up and withdrawing go by matchID, so the two must not be mixed up.
struct [[gnu::packed]] stNotiEnterMTTRoomS : Message<4, 28> {
    std::uint32_t matchID = 0;
    std::uint32_t matchUniqueID = 0;
    std::uint8_t tellPlayer = 0;
    std::uint32_t unread = 0;
    std::uint16_t playerCount = 0;
    std::uint16_t unreadToo = 0;
    RoomID roomID = 0;
    Address address;
    std::uint16_t port = 0;
};
static_assert(sizeof(stNotiEnterMTTRoomS) == 49);

// Chips are 32 bits wide here, as in stMatchSortItem and stRebuyOffer, and not the 8-byte Chips of
// the table messages.
struct [[gnu::packed]] stMatchUserAccount {
    CharID charID = 0;
    std::uint32_t chips = 0;
    Account account;
};
static_assert(sizeof(stMatchUserAccount) == 57);

// Eight bytes stand between the header and count, so the entries start at offset 16, with 57 bytes
// for each player.
struct [[gnu::packed]] stMatchUserList : Message<4, 30> {
    std::uint8_t unread[8] = {};
    std::uint16_t count = 0;

    using Entry = stMatchUserAccount;
};
static_assert(sizeof(stMatchUserList) == 16);

struct [[gnu::packed]] stMatchStandingsC : Message<4, 31> {
    std::uint32_t matchID = 0;
    std::uint32_t matchUniqueID = 0;
};
static_assert(sizeof(stMatchStandingsC) == 14);

// Leaves out the account to stay at 8 bytes; charID links an entry to the one in stMatchUserList.
struct [[gnu::packed]] stMatchSortItem {
    CharID charID = 0;
    std::uint32_t chips = 0;
};
static_assert(sizeof(stMatchSortItem) == 8);

// The entries are counted by count, not by playerTotal. With a count of 10 the message takes 12 +
// 10 * 8 = 92 bytes, whatever the total says.
struct [[gnu::packed]] stMatchStandings : Message<4, 32> {
    std::uint32_t playerTotal = 0;
    std::uint16_t count = 0;

    using Entry = stMatchSortItem;
};
static_assert(sizeof(stMatchStandings) == 12);

// Has the same layout as stRebuyC, so the function number, 33 against 35, decides which of the two
// is bought.
struct [[gnu::packed]] stAddOnC : Message<4, 33> {
    std::uint32_t matchUniqueID = 0;
};
static_assert(sizeof(stAddOnC) == 10);

struct [[gnu::packed]] stRebuyOffer : Message<4, 34> {
    std::uint32_t unread = 0;
    std::uint32_t rebuysLeft = 0;
    std::uint32_t chips = 0;
    std::uint8_t score = 0;
};
static_assert(sizeof(stRebuyOffer) == 19);

struct [[gnu::packed]] stRebuyC : Message<4, 35> {
    std::uint32_t matchUniqueID = 0;
};
static_assert(sizeof(stRebuyC) == 10);

struct [[gnu::packed]] stAddOnInfo : Message<4, 36> {
    std::uint32_t unread = 0;
    std::uint8_t canAddOn = 0;
};
static_assert(sizeof(stAddOnInfo) == 11);

// Reports canAddOn as stAddOnInfo does, but at offset 30 instead of 10, and with smallBlind as
// 8-byte Chips.
struct [[gnu::packed]] stBlindsRaised : Message<4, 37> {
    std::uint32_t unread = 0;
    Chips smallBlind = 0;
    std::uint32_t secondsToNextRise = 0;
    std::uint8_t unreadToo[8] = {};
    std::uint8_t canAddOn = 0;
};
static_assert(sizeof(stBlindsRaised) == 31);

using stMttQueueWaiting = Message<4, 38>;

using stMttFinalTable = Message<4, 39>;

struct [[gnu::packed]] stMttResult : Message<4, 40> {
    std::uint8_t unread[8] = {};
    std::uint16_t place = 0;
};
static_assert(sizeof(stMttResult) == 16);

// One byte precedes matchID, which puts it at offset 7, whereas stMttWithdrawn has it at offset 6.
struct [[gnu::packed]] stMttCancelled : Message<4, 50> {
    std::uint8_t unread = 0;
    std::uint32_t matchID = 0;
};
static_assert(sizeof(stMttCancelled) == 11);

}  // namespace Proto
