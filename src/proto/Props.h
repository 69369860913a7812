// Module 2: the bag, diamond cards, dragon balls and exchanged items.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] stBuyDiamondCardC : Message<2, 14> {
    std::uint8_t cardIndex = 0;
};
static_assert(sizeof(stBuyDiamondCardC) == 7);

struct [[gnu::packed]] stDiamondAwardS : Message<2, 36> {
    std::uint8_t showNow = 0;
    std::uint32_t chips = 0;
    std::int16_t daysLeft[7] = {};
    std::uint8_t held[7] = {};
};
static_assert(sizeof(stDiamondAwardS) == 32);

using stBagAckC = Message<2, 63>;

/// Values in the order of the question that sends it: the receiver first.
struct [[gnu::packed]] stGiveBallC : Message<2, 65> {
    CharID receiverCharID = 0;
    std::int32_t propID = 0;
};
static_assert(sizeof(stGiveBallC) == 14);

/// Seven balls become one wish.
using stCombineBallsC = Message<2, 66>;

struct [[gnu::packed]] tOwnBall {
    std::uint32_t propID = 0;  ///< 0 for an empty slot.
    std::uint32_t expiry = 0;
    std::uint8_t unread[8] = {};
};
static_assert(sizeof(tOwnBall) == 16);

struct [[gnu::packed]] stOwnBalls : Message<2, 64> {
    tOwnBall balls[10] = {};
};
static_assert(sizeof(stOwnBalls) == 166);

using stBallPlayersC = Message<2, 67>;

struct [[gnu::packed]] ball_Player {
    CharID charID = 0;  ///< 0 when nobody holds the ball.
    std::int32_t ballID = 0;
    Account account;
    std::uint32_t expiry = 0;
};
static_assert(sizeof(ball_Player) == 61);

struct [[gnu::packed]] stBallPlayers : Message<2, 68> {
    ball_Player players[7] = {};
};
static_assert(sizeof(stBallPlayers) == 433);

struct [[gnu::packed]] stBallHeads : Message<2, 69> {
    CharID charIDs[10] = {};
};
static_assert(sizeof(stBallHeads) == 46);

/// The contact fields stay empty for a good that is delivered in the game.
struct [[gnu::packed]] stExchangeC : Message<2, 95> {
    std::uint32_t exchangeID = 0;
    Text<12> phone;
    Text<16> name;
    Text<127> address;
};
static_assert(sizeof(stExchangeC) == 165);

struct [[gnu::packed]] stExchangeItems : Message<2, 96> {
    std::uint32_t expiry[3] = {};
};
static_assert(sizeof(stExchangeItems) == 18);

struct [[gnu::packed]] tBagItem {
    std::uint16_t propID = 0;
    std::uint16_t count = 0;
    std::uint32_t expiry = 0;
};
static_assert(sizeof(tBagItem) == 8);

struct [[gnu::packed]] stBagList : Message<2, 97> {
    std::uint8_t count = 0;

    using Entry = tBagItem;
};
static_assert(sizeof(stBagList) == 7);

struct [[gnu::packed]] stPropRemoved : Message<2, 98> {
    std::uint16_t propID = 0;
    std::uint8_t count = 0;
};
static_assert(sizeof(stPropRemoved) == 9);

struct [[gnu::packed]] stBagUpdate : Message<2, 99> {
    std::uint8_t count = 0;

    using Entry = tBagItem;
};
static_assert(sizeof(stBagUpdate) == 7);

/// The contact fields are empty for a prop that needs none; a horn line travels in the address.
struct [[gnu::packed]] stUsePropC : Message<2, 100> {
    std::uint16_t propID = 0;
    std::uint8_t count = 1;
    Text<12> phone;
    Text<16> name;
    Text<240> address;
};
static_assert(sizeof(stUsePropC) == 277);

/// Gives the master room's trial card from the bag to another player.
struct [[gnu::packed]] stGiveTrialCardC : Message<2, 103> {
    Name name;
    Account account;
};
static_assert(sizeof(stGiveTrialCardC) == 88);

/// Gives a promotion card from the bag to another player.
struct [[gnu::packed]] stGivePromotionCardC : Message<2, 104> {
    std::uint16_t propID = 0;
    CharID charID = 0;
};
static_assert(sizeof(stGivePromotionCardC) == 12);

/// Chips from the rich-man card to another player.
struct [[gnu::packed]] stRichCardC : Message<2, 106> {
    std::uint16_t propID = 0;
    std::int32_t amount = 0;
    CharID receiverCharID = 0;
};
static_assert(sizeof(stRichCardC) == 16);

struct [[gnu::packed]] stRichCardInfo : Message<2, 106> {
    std::uint16_t propID = 0;
    std::int32_t amountLeft = 0;
};
static_assert(sizeof(stRichCardInfo) == 12);

/// Goes to the login server, although its module is the room's.
struct [[gnu::packed]] stUseRoomCardC : TableMessage<106> {
    CharID userCharID = 0;
};
static_assert(sizeof(stUseRoomCardC) == 19);

}  // namespace Proto
