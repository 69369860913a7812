// Module 2: the player's role, money and profile.
#pragma once

#include "proto/Message.h"
#include "proto/Tournament.h"

namespace Proto {

// Has no header or id of its own, because it is embedded in stInitRole and stFreshRole and is the
// entry type of stFindOtherResult. A change of any field's size here moves whatever follows the
// role in the first two and alters how many entries readList finds in the third.
struct [[gnu::packed]] stRoleMainData {
    CharID charID = 0;
    Account account;
    Name roleName;
    std::uint8_t sex = 0;
    std::uint8_t vip = 0;
    std::uint32_t exp = 0;
    std::uint16_t level = 0;
    // Gold is 32 bits and unsigned, while chips are 64 bits and signed, so take care when one
    // variable has to serve both.
    std::uint32_t gold = 0;
    std::uint32_t buyGold = 0;
    std::int32_t charm = 0;
    Chips chips = 0;
    Chips earnChips = 0;
    std::uint32_t registerTime = 0;
    std::uint32_t loginTime = 0;
    std::uint32_t m_allPlayRound = 0;  ///< Hands played.
    std::uint32_t handsWon = 0;
    std::uint32_t potsEntered = 0;
    std::uint32_t handsFinished = 0;
    std::uint32_t tournamentsPlayed = 0;
    std::uint16_t mttWins = 0;
    std::uint16_t sngWins = 0;
    std::uint32_t masterScore = 0;
    Chips largestWin = 0;
    // A card of 0 is no card, so a role without a best hand can leave these at zero.
    Card bestCards[5] = {};
    std::uint32_t serverTime = 0;
};
static_assert(sizeof(stRoleMainData) == 175);

// The role fills bytes 6 to 180 and sessionKey starts at 181. stMttInfo takes 43 of the 249 bytes,
// so a change to it in the tournament header also moves the last three fields here and fails the
// size check.
struct [[gnu::packed]] stInitRole : Message<2, 1> {
    stRoleMainData role;
    std::uint32_t sessionKey = 0;
    std::uint8_t giftsLeft = 0;
    std::uint8_t unread[8] = {};
    std::uint8_t tutorialState = 0;
    std::uint8_t hallTipSeen = 0;
    std::uint8_t friendRequestsLeft = 0;
    std::uint8_t firstPackBought = 0;
    std::uint8_t reliefLeft = 0;
    std::uint32_t sngID = 0;
    stMttInfo mttInfo;
    std::uint8_t brokeLine = 0;
    std::uint8_t firstYearBought = 0;
    std::uint8_t lastBuyID = 0;
};
static_assert(sizeof(stInitRole) == 249);

/// Follows the role data.
using stRoleReadyC = Message<2, 59>;

struct [[gnu::packed]] stOwnCharID : Message<2, 4> {
    CharID charID = 0;
};
static_assert(sizeof(stOwnCharID) == 10);

// Carries the same role block as stInitRole but only two of the counters that follow it there, in
// other positions, so the two messages cannot be read through one another.
struct [[gnu::packed]] stFreshRole : Message<2, 5> {
    stRoleMainData role;
    std::uint8_t giftsLeft = 0;
    std::uint8_t friendRequestsLeft = 0;
};
static_assert(sizeof(stFreshRole) == 183);

struct [[gnu::packed]] stRefreshGold : Message<2, 11> {
    std::uint32_t gold = 0;
};
static_assert(sizeof(stRefreshGold) == 10);

struct [[gnu::packed]] stRefreshChips : Message<2, 12> {
    // The header and chips, 6 + 8 = 14 bytes. read asks for all 23, so a message of the shortest
    // size has to be filled up with zeros before it is read that way.
    static constexpr std::size_t kShortestSize = 14;
    static constexpr std::uint8_t kTimeReward = 27;

    Chips chips = 0;
    // Zero also when the server left it out, so 0 cannot be told from a missing reason.
    std::uint8_t reason = 0;
    Chips amount = 0;
};
static_assert(sizeof(stRefreshChips) == 23);

struct [[gnu::packed]] stUpgrade : Message<2, 13> {
    std::uint32_t exp = 0;
    // A value of 4 means level 5; add one before showing it.
    std::uint16_t levelIndex = 0;  ///< One less than the level.
    std::int32_t rewardChips = 0;
};
static_assert(sizeof(stUpgrade) == 16);

struct [[gnu::packed]] stFindOtherC : Message<2, 15> {
    CharID charID = 0;
    Account account;
};
static_assert(sizeof(stFindOtherC) == 59);

/// The part of the answer that is there when nobody was found.
struct [[gnu::packed]] stFindOtherResult : Message<2, 16> {
    std::uint32_t error = 0;  ///< 0 when the role follows.

    using Entry = stRoleMainData;
};
static_assert(sizeof(stFindOtherResult) == 10);

struct [[gnu::packed]] stCharm : Message<2, 21> {
    std::int32_t charm = 0;
};
static_assert(sizeof(stCharm) == 10);

struct [[gnu::packed]] stMasterExp : Message<2, 24> {
    std::uint32_t tournamentsPlayed = 0;
    std::uint32_t masterScore = 0;
};
static_assert(sizeof(stMasterExp) == 14);

struct [[gnu::packed]] stBuyGold : Message<2, 25> {
    std::uint32_t unread = 0;
    std::uint8_t firstPackBought = 0;
    std::uint8_t firstYearBought = 0;
};
static_assert(sizeof(stBuyGold) == 12);

struct [[gnu::packed]] stAdviceGoMaster : Message<2, 37> {
    std::uint32_t rewardChips = 0;
};
static_assert(sizeof(stAdviceGoMaster) == 10);

/// The player has followed the advice to play in the master room.
using stPlayedMasterC = Message<2, 38>;

/// Not answered.
struct [[gnu::packed]] stClientVersionC : Message<2, 70> {
    std::uint32_t version = 0;
};
static_assert(sizeof(stClientVersionC) == 10);

/// The player is on the way to a table or to the tournaments. Not answered.
using stEnterPlayC = Message<2, 79>;

using stVipHeadC = Message<2, 56>;

// These totals are 64 bits wide, while masterScore and buyGold in stRoleMainData have 32, so
// copying them into the role narrows them.
struct [[gnu::packed]] stVipHead : Message<2, 57> {
    std::uint64_t masterScoreNow = 0;
    std::uint64_t buyGoldNow = 0;
    std::uint64_t masterScore = 0;
    std::uint64_t buyGold = 0;
};
static_assert(sizeof(stVipHead) == 38);

// Unlike most messages about a player, the charID comes last here, at byte 22, after the two
// totals.
struct [[gnu::packed]] stOtherVipHead : Message<2, 58> {
    std::uint64_t masterScore = 0;
    std::uint64_t buyGold = 0;
    CharID charID = 0;
};
static_assert(sizeof(stOtherVipHead) == 26);

// The text starts right after the six header bytes and, having no count, ends at its first zero or
// with the message.
struct [[gnu::packed]] stKzoID : Message<2, 81> {
    using Entry = char;
};
static_assert(sizeof(stKzoID) == 6);

struct [[gnu::packed]] stMasterScore : Message<2, 113> {
    std::uint32_t masterScore = 0;
};
static_assert(sizeof(stMasterScore) == 10);

struct [[gnu::packed]] stGlobalConfig : Message<2, 116> {
    std::uint32_t minDeposit = 0;
    // Holds the place of four bytes, so that minCarried is read from byte 14.
    std::uint32_t unread = 0;
    std::uint32_t minCarried = 0;
};
static_assert(sizeof(stGlobalConfig) == 18);

struct [[gnu::packed]] stMoneyBankC : Message<2, 117> {
    enum Operation : std::uint8_t { Deposit = 0, Withdraw = 1 };
    // Tells the direction of the transfer; a message left at its defaults is a deposit of 0 chips.
    std::uint8_t operation = Deposit;
    Chips amount = 0;
};
static_assert(sizeof(stMoneyBankC) == 15);

struct [[gnu::packed]] stMoneyBankQueryC : Message<2, 118> {
    std::uint8_t unused = 0;
};
static_assert(sizeof(stMoneyBankQueryC) == 7);

struct [[gnu::packed]] stMoneyBankValue : Message<2, 119> {
    Chips balance = 0;
};
static_assert(sizeof(stMoneyBankValue) == 14);

// Shares the id 2, 132 with the request stLastMasterLevelC, which travels the other way. Code that
// picks a type by id alone must also know the direction.
struct [[gnu::packed]] stVornVip : Message<2, 132> {
    std::uint8_t level = 0;
    std::uint8_t type = 0;
};
static_assert(sizeof(stVornVip) == 8);

struct [[gnu::packed]] stLastMasterLevelC : Message<2, 132> {
    CharID charID = 0;
};
static_assert(sizeof(stLastMasterLevelC) == 10);

// Its header is the two id bytes alone, so charID starts at byte 2 and the size is 2 + 4 + 1 = 7.
// With the usual header the field would be read four bytes too late.
struct [[gnu::packed]] stLastMasterLevel : UntimedMessage<2, 133> {
    CharID charID = 0;
    std::uint8_t level = 0;
};
static_assert(sizeof(stLastMasterLevel) == 7);

struct [[gnu::packed]] stEverLogin : Message<2, 135> {
    std::uint8_t hasLoggedInBefore = 0;
};
static_assert(sizeof(stEverLogin) == 7);

/// A new role name, sent as typed. Not answered; the client takes the name at once.
struct [[gnu::packed]] stChangeNameC : Message<2, 125> {
    Name name;
};
static_assert(sizeof(stChangeNameC) == 39);

/// A redeem code. The server answers with a toast, and with chips for a good code.
struct [[gnu::packed]] stRedeemCodeC : Message<2, 105> {
    // Name serves here only for its 33-byte width; the field holds a code.
    Name code;
};
static_assert(sizeof(stRedeemCodeC) == 39);

/// The player has opened his own profile. Not answered.
struct [[gnu::packed]] stProfileOpenedC : Message<1, 14> {
    CharID charID = 0;
    std::uint32_t unused = 0;
    Account account;
};
static_assert(sizeof(stProfileOpenedC) == 63);

}  // namespace Proto
