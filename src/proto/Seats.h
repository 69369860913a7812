// Module 3: the table as a newcomer finds it, and players who sit down, stand up and leave.
#pragma once

#include "proto/Message.h"

namespace Proto {

/// When what a player has exchanged runs out, in server seconds.
struct [[gnu::packed]] tExchangeExpiry {
    // These three fields take 12 bytes inside both tTablePlayer and stUserSit, so a change here
    // moves the size of both.
    std::uint32_t avatar = 0;
    std::uint32_t cardBack = 0;
    std::uint32_t tableSkin = 0;
};
static_assert(sizeof(tExchangeExpiry) == 12);

// The entry type of stTableInfo. Packing keeps padding out: chips starts at byte 5, right behind
// the one-byte seatID. The byte before expiry has to stay, since it holds expiry at offset 114.
struct [[gnu::packed]] tTablePlayer {
    enum Status : std::uint8_t { Waiting = 0, Folded = 1, Playing = 2, AllIn = 3 };

    CharID charID = 0;
    std::uint8_t seatID = 0;
    Chips chips = 0;
    Chips chipInTurn = 0;
    Chips chipInGame = 0;
    std::uint8_t status = 0;  ///< A value without a name is playing too.
    Account platformID;
    Name nickName;
    std::uint8_t sex = 0;
    std::uint8_t unread = 0;
    tExchangeExpiry expiry;
};
static_assert(sizeof(tTablePlayer) == 126);

// The players follow the 116 fixed bytes as count entries of 126 bytes each, so a table with two
// players takes 116 + 2 * 126 = 368 bytes.
struct [[gnu::packed]] stTableInfo : Message<3, 14> {
    std::uint32_t unread = 0;
    std::uint8_t dealerSeatID = 0;
    std::uint8_t curSeatID = 0;
    std::uint8_t turnTimeLeft = 0;
    Chips turnMaxChip = 0;
    std::uint8_t smallBlindSeatID = 0;
    std::uint8_t maxBlindSeatID = 0;
    Card publicCards[5] = {};
    std::uint8_t unreadToo[13] = {};
    Card handCards[2] = {};
    // All kMaxSeats slots travel whatever the number of players, which keeps count at a fixed
    // offset. The asserted size leaves 72 bytes for them, nine pools of 8 bytes.
    Chips pools[kMaxSeats] = {};
    std::uint8_t count = 0;

    using Entry = tTablePlayer;
};
static_assert(sizeof(stTableInfo) == 116);

// Carries no seat, so charID is what ties an entry to its player in stTableInfo.
struct [[gnu::packed]] tTableAppendix {
    CharID charID = 0;
    std::uint32_t buyGold = 0;
    std::uint32_t unread = 0;
};
static_assert(sizeof(tTableAppendix) == 12);

struct [[gnu::packed]] stTableAppendix : Message<3, 15> {
    std::uint8_t count = 0;

    using Entry = tTableAppendix;
};
static_assert(sizeof(stTableAppendix) == 7);

using stChangeTableC = Message<3, 8>;

/// The request and the notice alike.
using stUserLeave = TableMessage<11>;

// Has the same fields and size as stCarryC, so the function number, 16 against 36, is the one
// thing that tells the two apart.
struct [[gnu::packed]] stSitC : TableMessage<16> {
    Chips buyIn = 0;
    std::uint8_t autoTopUp = 0;
};
static_assert(sizeof(stSitC) == 24);

struct [[gnu::packed]] stUserSit : TableMessage<18> {
    Chips chips = 0;
    Chips chipsOutside = 0;
    Account platformID;
    Name nickName;
    std::uint8_t sex = 0;
    std::uint8_t unread = 0;
    tExchangeExpiry expiry;
};
static_assert(sizeof(stUserSit) == 127);

/// The request, with every field zero, and the notice alike.
struct [[gnu::packed]] stUserStandUp : TableMessage<19> {
    std::uint8_t unread = 0;
    std::uint8_t isBroke = 0;
    Chips chipsOutside = 0;
};
static_assert(sizeof(stUserStandUp) == 25);

struct [[gnu::packed]] stCarryC : TableMessage<36> {
    Chips buyIn = 0;
    std::uint8_t autoTopUp = 0;
};
static_assert(sizeof(stCarryC) == 24);

struct [[gnu::packed]] stSynSeatChip : TableMessage<38> {
    Chips chips = 0;
    Chips chipsOutside = 0;
};
static_assert(sizeof(stSynSeatChip) == 31);

// Built on Message instead of TableMessage, so the player is named by charID in the body. That
// makes 18 bytes against the 31 of stSynSeatChip, and the two cannot be read through one another.
struct [[gnu::packed]] stSeatChip : Message<3, 61> {
    CharID charID = 0;
    Chips chips = 0;
};
static_assert(sizeof(stSeatChip) == 18);

using stAutoPlay = TableMessage<79>;

using stCancelAutoPlayC = TableMessage<80>;

struct [[gnu::packed]] stWatcherCount : Message<3, 111> {
    std::uint8_t watchers = 0;
};
static_assert(sizeof(stWatcherCount) == 7);

}  // namespace Proto
