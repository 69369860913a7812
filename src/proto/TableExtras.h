// Module 3: what goes on around the hand. Where no request is named, the client sends the same structure.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] stDealerTip : TableMessage<37> {
    std::int32_t amount = 0;
};
static_assert(sizeof(stDealerTip) == 19);

using stBattleHistory = Message<3, 52>;

// The target seat takes four bytes here, while seat ids elsewhere in the table messages, as in
// stTableInfo, take one. Narrowing it would shift propID and effect.
struct [[gnu::packed]] stDesktopEffect : TableMessage<82> {
    std::uint32_t targetSeatID = 0;
    std::int16_t propID = 0;
    std::int16_t effect = 0;
};
static_assert(sizeof(stDesktopEffect) == 23);

using stTableReliefC = TableMessage<83>;

// Carries the name of a recording and its length, not the sound. Assigning fileName keeps at most
// 49 bytes, because the last one is left for the closing zero.
struct [[gnu::packed]] stVoice : TableMessage<89> {
    static constexpr std::uint8_t kAac = 2;

    std::int32_t seconds = 0;
    Text<50> fileName;
    std::uint8_t format = kAac;
};
static_assert(sizeof(stVoice) == 70);

struct [[gnu::packed]] stChat : TableMessage<91> {
    std::uint8_t phrase = 0;  ///< 0 for a typed line.
    // Counts bytes, not characters, because the entries are single chars: a typed line of two
    // three-byte UTF-8 characters has a count of 6.
    std::uint16_t count = 0;

    using Entry = char;  ///< UTF-8.
};
static_assert(sizeof(stChat) == 18);

struct [[gnu::packed]] stEmoticon : TableMessage<92> {
    std::uint16_t index = 0;
};
static_assert(sizeof(stEmoticon) == 17);

struct [[gnu::packed]] stBoxTime : TableMessage<93> {
    std::uint8_t boxIndex = 0;
    std::int32_t seconds = 0;
};
static_assert(sizeof(stBoxTime) == 20);

/// Opens the time box once its seconds have run out.
using stOpenBoxC = TableMessage<94>;
static_assert(sizeof(stOpenBoxC) == 15);

struct [[gnu::packed]] tCardPartyItem {
    std::uint16_t itemID = 0;
    std::uint16_t progress = 0;
    std::uint8_t status = 0;
    std::uint32_t awardsLeft = 0;
};
static_assert(sizeof(tCardPartyItem) == 9);

// The items follow the 20 fixed bytes at 9 bytes each, so four items give 20 + 4 * 9 = 56 bytes.
struct [[gnu::packed]] stCardPartyStatus : TableMessage<95> {
    std::int32_t activityID = 0;
    std::uint8_t count = 0;

    using Entry = tCardPartyItem;
};
static_assert(sizeof(stCardPartyStatus) == 20);

struct [[gnu::packed]] stBuyLuckyPoolC : TableMessage<100> {
    // Starts at 1, so a request that is to switch this off must set 0 explicitly.
    std::uint8_t on = 1;
};
static_assert(sizeof(stBuyLuckyPoolC) == 16);

struct [[gnu::packed]] stBonusInfo : TableMessage<101> {
    Chips amount = 0;
};
static_assert(sizeof(stBonusInfo) == 23);

using stBonusListC = Message<3, 102>;

// The two unread fields keep account at offset 4 and time at offset 65, so they must stay although
// they carry nothing by name.
struct [[gnu::packed]] tBonusList {
    std::uint32_t unread = 0;
    Account account;
    Chips amount = 0;
    std::uint32_t unreadToo = 0;
    std::uint32_t time = 0;
    Card cards[5] = {};
};
static_assert(sizeof(tBonusList) == 74);

// Has the id of the request stBonusListC, which is a bare header. Neither has the room and seat of
// a TableMessage, so the entries start at offset 10.
struct [[gnu::packed]] stBonusList : Message<3, 102> {
    std::int32_t count = 0;

    using Entry = tBonusList;
};
static_assert(sizeof(stBonusList) == 10);

struct [[gnu::packed]] stTasteCardInfo : TableMessage<103> {
    std::uint8_t state = 0;
};
static_assert(sizeof(stTasteCardInfo) == 16);

// A request left at its defaults has a multiplier of 0 and so withdraws the bet; placing one means
// setting the multiplier.
struct [[gnu::packed]] stGuessHandC : TableMessage<104> {
    std::uint16_t multiplier = 0;  ///< 0 withdraws the bet.
    std::uint8_t autoContinue = 0;
};
static_assert(sizeof(stGuessHandC) == 18);

}  // namespace Proto
