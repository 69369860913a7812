// Module 2: tasks, the tutorial, sign-in, activities, achievements and relief.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] questItem {
    std::int32_t taskID = 0;
    std::int32_t target = 0;
    std::int32_t progress = 0;
    std::uint8_t state = 0;  ///< 0 open, 1 claimed.
};
static_assert(sizeof(questItem) == 13);

// Tasks start at byte 10 and take 13 bytes each, so three of them make 49 bytes. readList divides
// in whole numbers and drops a task that is cut off at the end.
struct [[gnu::packed]] stNoticeQuest : Message<2, 7> {
    std::uint32_t count = 0;

    using Entry = questItem;
};
static_assert(sizeof(stNoticeQuest) == 10);

// Has the same layout as stClaimTaskC; only the function number, 8 against 9, tells the two apart.
struct [[gnu::packed]] stFinishTaskC : Message<2, 8> {
    std::int32_t taskID = 0;
};
static_assert(sizeof(stFinishTaskC) == 10);

struct [[gnu::packed]] stClaimTaskC : Message<2, 9> {
    std::int32_t taskID = 0;
};
static_assert(sizeof(stClaimTaskC) == 10);

using stFinishGuideC = Message<2, 17>;

using stPopGuide = Message<2, 18>;

struct [[gnu::packed]] stReliefGranted : Message<2, 22> {
    std::uint8_t tier = 0;
};
static_assert(sizeof(stReliefGranted) == 7);

using stReliefC = Message<2, 33>;

struct [[gnu::packed]] stLoginReward : Message<2, 34> {
    std::int32_t day = 0;
    std::uint32_t value = 0;
    // Keeps the structure at its full 56 bytes. Without it read would accept a message as short as
    // 14 bytes.
    std::uint8_t unread[42] = {};
};
static_assert(sizeof(stLoginReward) == 56);

/// In a count of awards left: the count stays as it is.
inline constexpr std::uint32_t kAwardsUnchanged = 0x7FFFFFFF;

struct [[gnu::packed]] stActivityWinnersC : Message<2, 71> {
    std::uint8_t itemID = 0;
};
static_assert(sizeof(stActivityWinnersC) == 7);

// Each winner is a 49-byte account, so two winners make 12 + 2 * 49 = 110 bytes. The entries begin
// after awardsLeft, not right after count.
struct [[gnu::packed]] stActivityWinners : Message<2, 72> {
    std::uint8_t itemID = 0;
    std::uint8_t count = 0;
    // May hold kAwardsUnchanged, so test for that value before storing or showing the number.
    std::uint32_t awardsLeft = 0;

    using Entry = Account;
};
static_assert(sizeof(stActivityWinners) == 12);

/// The claim of a card-party prize; the contact fields stay empty for one that needs none.
struct [[gnu::packed]] stActivityClaimC : Message<2, 73> {
    std::uint8_t itemID = 0;
    Text<12> phone;
    Text<16> name;
    Text<127> address;
};
static_assert(sizeof(stActivityClaimC) == 162);

struct [[gnu::packed]] stActivityClaimed : Message<2, 74> {
    std::uint8_t itemID = 0;
};
static_assert(sizeof(stActivityClaimed) == 7);

// Sizes the claimed arrays of both stGetLogonsInfoS and tPlayRounds, so another value changes the
// layout of three structures and fails their size checks.
inline constexpr int kActivityItems = 8;

using stGetLogonsInfoC = Message<2, 77>;

// Shares its id with the request stGetLogonsInfoC; only the direction of travel tells them apart.
struct [[gnu::packed]] stGetLogonsInfoS : Message<2, 77> {
    std::uint16_t unread = 0;
    std::uint8_t days = 0;
    std::uint8_t claimed[kActivityItems] = {};
};
static_assert(sizeof(stGetLogonsInfoS) == 17);

using stGetPlayRoundSInfoC = Message<2, 78>;

/// The hands played in two room types, and which of their items have been claimed.
struct [[gnu::packed]] tPlayRounds {
    std::uint16_t rounds[2] = {};
    // The first index is the room type, as in rounds, and the second is the item: two rows of
    // eight bytes.
    std::uint8_t claimed[2][kActivityItems] = {};
};
static_assert(sizeof(tPlayRounds) == 20);

struct [[gnu::packed]] stGetPlayRoundSInfoS : Message<2, 78> {
    std::uint16_t unread = 0;
    tPlayRounds types3And4;
    tPlayRounds types5And6;
};
static_assert(sizeof(stGetPlayRoundSInfoS) == 48);

struct [[gnu::packed]] stBonusAward : Message<2, 85> {
    Chips amount = 0;
};
static_assert(sizeof(stBonusAward) == 14);

struct [[gnu::packed]] tAchievement {
    std::uint8_t achieveID = 0;  ///< 0 for an empty slot.
    std::uint8_t status = 0;
};
static_assert(sizeof(tAchievement) == 2);

using stAchievementsC = Message<2, 90>;

// A fixed table without a count: 30 slots of two bytes after the header make 66. Go through all
// the slots and skip those whose achieveID is 0.
struct [[gnu::packed]] stAchievements : Message<2, 91> {
    tAchievement achievements[30] = {};
};
static_assert(sizeof(stAchievements) == 66);

struct [[gnu::packed]] stClaimAchievementC : Message<2, 92> {
    std::uint8_t achieveID = 0;
};
static_assert(sizeof(stClaimAchievementC) == 7);

struct [[gnu::packed]] stAchievementClaimed : Message<2, 93> {
    std::uint8_t achieveID = 0;
};
static_assert(sizeof(stAchievementClaimed) == 7);

using stGuessListC = Message<2, 111>;

struct [[gnu::packed]] tGuessItem {
    Card cards[2] = {};
    std::uint32_t buyIn = 0;
    std::uint32_t win = 0;
};
static_assert(sizeof(tGuessItem) == 10);

// Answers under the id of its request, stGuessListC. Three items make 10 + 3 * 10 = 40 bytes.
struct [[gnu::packed]] stGuessList : Message<2, 111> {
    std::uint32_t count = 0;

    using Entry = tGuessItem;
};
static_assert(sizeof(stGuessList) == 10);

// The fixed part is the bare header, so the JSON starts at byte 6 and runs to the end of the
// message or to its first zero. A message of just six bytes passes readList and gives an empty
// text.
struct [[gnu::packed]] stSignEvery : Message<2, 120> {
    using Entry = char;  ///< JSON.
};
static_assert(sizeof(stSignEvery) == 6);

/// Signs in for today.
using stSignEveryC = Message<2, 121>;

}  // namespace Proto
