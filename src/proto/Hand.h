// Module 3: one hand, from the blinds to the settlement. Arrays over the seats start at seat 1.
#pragma once

#include "proto/Message.h"

namespace Proto {

// The table head takes 15 bytes, and chips take 8 bytes each. The seat numbers are 16 bits wide
// here but 8 bits in the flop, turn and river messages.
struct [[gnu::packed]] stStartGame : TableMessage<17> {
    std::uint16_t curSeatID = 0;
    std::uint16_t dealerSeatID = 0;
    std::uint16_t smallBlindSeatID = 0;
    std::uint16_t maxBlindSeatID = 0;
    Chips minChip = 0;                ///< The largest bet after the blinds.
    Chips blinds[kMaxSeats] = {};     ///< Antes included.
    // Since the blinds are not yet taken off, a stack of 1000 with a blind of 20 leaves 980 to
    // play with.
    Chips totalChip[kMaxSeats] = {};  ///< The stacks before the blinds.
    Card handCards[2] = {};
    std::uint32_t olticks = 0;
    Chips smallBlind = 0;
    std::uint32_t nextIncBlindRemainTime = 0;
    Chips nextSmallBlind = 0;
    Chips preBlind = 0;
    Chips bonusAmount = 0;
    std::uint8_t bonusFlag = 0;
    std::uint8_t rakeType = 1;
};
static_assert(sizeof(stStartGame) == 219);

// Request and notice share the number 21 but not the length: the request carries 4 unused bytes
// after the head, the notice is the bare head of 15.
struct [[gnu::packed]] stCallC : TableMessage<21> {
    std::uint32_t unused = 0;
};
static_assert(sizeof(stCallC) == 19);

using stCall = TableMessage<21>;

// Only the request says whether the time ran out; the notice under the same number has no such
// byte.
struct [[gnu::packed]] stFoldC : TableMessage<22> {
    std::uint8_t timedOut = 0;
};
static_assert(sizeof(stFoldC) == 16);

using stFold = TableMessage<22>;

struct [[gnu::packed]] stCheckC : TableMessage<23> {
    std::uint8_t timedOut = 0;
};
static_assert(sizeof(stCheckC) == 16);

using stCheck = TableMessage<23>;

// The request holds the amount in the 8 bytes of Chips, 23 bytes in all.
struct [[gnu::packed]] stRaiseC : TableMessage<24> {
    Chips amount = 0;
};
static_assert(sizeof(stRaiseC) == 23);

// The notice has a 4-byte signed amount and is 19 bytes long, so the request's struct cannot be
// used to read it.
struct [[gnu::packed]] stRaise : TableMessage<24> {
    std::int32_t amount = 0;
};
static_assert(sizeof(stRaise) == 19);

struct [[gnu::packed]] stAllInC : TableMessage<25> {
    std::uint32_t unused = 0;
};
static_assert(sizeof(stAllInC) == 19);

using stAllIn = TableMessage<25>;

struct [[gnu::packed]] stNextAction : TableMessage<26> {
    Chips turnMaxChip = 0;
};
static_assert(sizeof(stNextAction) == 23);

struct [[gnu::packed]] stSeatFees : TableMessage<29> {
    // Index 0 is seat 1, so the fee of seat 3 is fees[2]. Nine seats of 8 bytes and the head make
    // 87.
    Chips fees[kMaxSeats] = {};
};
static_assert(sizeof(stSeatFees) == 87);

struct [[gnu::packed]] tPoolAmount {
    Chips chip = 0;
};
static_assert(sizeof(tPoolAmount) == 8);

// The checked size covers the head and the count only. Each pot takes 8 bytes more, so three pots
// add 24.
struct [[gnu::packed]] stPoolChips : TableMessage<30> {
    std::int8_t count = 0;

    using Entry = tPoolAmount;  ///< The main pot first.
};
static_assert(sizeof(stPoolChips) == 16);

struct [[gnu::packed]] stFlop : TableMessage<31> {
    Card cards[3] = {};
    std::uint8_t curSeatID = 0;
};
static_assert(sizeof(stFlop) == 19);

struct [[gnu::packed]] stTurn : TableMessage<32> {
    Card card = 0;
    std::uint8_t curSeatID = 0;
};
static_assert(sizeof(stTurn) == 17);

// Laid out like stTurn; only the message number tells the two apart.
struct [[gnu::packed]] stRiver : TableMessage<33> {
    Card card = 0;
    std::uint8_t curSeatID = 0;
};
static_assert(sizeof(stRiver) == 17);

struct [[gnu::packed]] tHandResult {
    std::uint8_t cardType = 0;
    Card bestCards[5] = {};
};
static_assert(sizeof(tHandResult) == 6);

// One pot, with both arrays indexed by seat: 2 x 9 x 8 = 144 bytes.
struct [[gnu::packed]] tPoolResult {
    Chips won[kMaxSeats] = {};
    Chips paidIn[kMaxSeats] = {};
};
static_assert(sizeof(tPoolResult) == 144);

// The three arrays share one index, so seat 3 has its cards, its result and its stack at index 2.
// The pots are counted apart, one entry for each, and are not part of the 160 bytes.
struct [[gnu::packed]] stOpenCard : TableMessage<34> {
    Card handCards[kMaxSeats][2] = {};
    tHandResult results[kMaxSeats] = {};
    Chips totalChip[kMaxSeats] = {};  ///< The stacks after the settlement.
    std::uint8_t count = 0;

    using Entry = tPoolResult;
};
static_assert(sizeof(stOpenCard) == 160);

/// Everybody but the player at `seatID` has folded.
struct [[gnu::packed]] stDirectWin : TableMessage<35> {
    // This amount and the next are single values, while the stacks below cover all nine seats.
    Chips won = 0;
    Chips paidIn = 0;
    Chips totalChip[kMaxSeats] = {};
};
static_assert(sizeof(stDirectWin) == 103);

/// The request and the notice alike.
struct [[gnu::packed]] stShowCard : TableMessage<76> {
    Card cards[2] = {};
};
static_assert(sizeof(stShowCard) == 17);

}  // namespace Proto
