// Module 2: chat, notices, friends, gifts and mail.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] givenInfoEx {
    std::uint8_t unread = 0;
    Account giver;
    std::uint8_t returned = 0;
};
static_assert(sizeof(givenInfoEx) == 51);

struct [[gnu::packed]] stGivenList : Message<2, 30> {
    std::uint32_t count = 0;
    std::uint32_t newCount = 0;

    using Entry = givenInfoEx;
};
static_assert(sizeof(stGivenList) == 14);

/// Tells the server that the player has seen the list of gifts.
struct [[gnu::packed]] stGivenListAckC : Message<2, 28> {
    std::uint32_t count = 0;
};
static_assert(sizeof(stGivenListAckC) == 10);

/// Answered with (2, 30).
using stGivenListC = Message<2, 29>;

/// Gives a gift to a platform friend.
struct [[gnu::packed]] stGiveGiftC : Message<2, 31> {
    Account receiver;
};
static_assert(sizeof(stGiveGiftC) == 55);

/// The request and the delivery alike.
struct [[gnu::packed]] stPrivateChat : Message<2, 42> {
    CharID charID = 0;
    Account account;
    Name nickName;
    Account receiver;
    std::uint16_t count = 0;

    using Entry = char;
};
static_assert(sizeof(stPrivateChat) == 143);

using stSystemBBSListC = Message<2, 44>;

struct [[gnu::packed]] stSystemBBSEx {
    std::int32_t noticeID = 0;
    std::uint8_t unread = 0;
    Text<129> title;
    Text<2049> body;
    Text<74> picture;
};
static_assert(sizeof(stSystemBBSEx) == 2257);

struct [[gnu::packed]] stSystemBBSListS : Message<2, 45> {
    std::uint16_t count = 0;

    using Entry = stSystemBBSEx;
};
static_assert(sizeof(stSystemBBSListS) == 8);

struct [[gnu::packed]] stReadBBSC : Message<2, 46> {
    std::int32_t noticeID = 0;
};
static_assert(sizeof(stReadBBSC) == 10);

struct [[gnu::packed]] tMailAttachment {
    std::uint16_t propID = 0;
    std::uint32_t amount = 0;
};
static_assert(sizeof(tMailAttachment) == 6);

struct [[gnu::packed]] tMail {
    std::int32_t mailID = 0;
    std::uint8_t type = 0;
    std::uint8_t state = 0;  ///< 0 unread, 1 read, 2 attachments claimed.
    Text<101> subject;
    std::uint8_t hasAttachments = 0;
    tMailAttachment attachments[8] = {};
    std::uint32_t unread = 0;
    Text<50> timeText;
};
static_assert(sizeof(tMail) == 210);

struct [[gnu::packed]] stMailList : Message<2, 47> {
    std::uint16_t count = 0;

    using Entry = tMail;
};
static_assert(sizeof(stMailList) == 8);

struct [[gnu::packed]] stMailOperateC : Message<2, 52> {
    enum Operation : std::uint8_t { Read = 1, Claim = 2 };
    std::uint8_t type = 0;
    std::uint8_t operation = 0;
    std::int32_t mailID = 0;
};
static_assert(sizeof(stMailOperateC) == 12);

struct [[gnu::packed]] stDeleteMailC : Message<2, 53> {
    std::uint8_t type = 0;
    std::int32_t mailID = 0;
};
static_assert(sizeof(stDeleteMailC) == 11);

template <std::uint8_t Function>
struct [[gnu::packed]] SystemLine : Message<2, Function> {
    std::uint16_t count = 0;

    using Entry = char;
};
using stSysChat = SystemLine<48>;
using stAnnounceChat = SystemLine<49>;
using stMainMenuChat = SystemLine<50>;
using stSysChatSave = SystemLine<51>;
static_assert(sizeof(stSysChat) == 8);

struct [[gnu::packed]] stAddFriendC : Message<2, 80> {
    CharID charID = 0;
    Account account;
};
static_assert(sizeof(stAddFriendC) == 59);

struct [[gnu::packed]] stAddFriendResult : Message<2, 134> {
    std::uint8_t isCross = 0;  ///< 0 when the platform is to pass the request on.
    CharID charID = 0;
    Account account;

    using Entry = char;  ///< What to tell the player.
};
static_assert(sizeof(stAddFriendResult) == 60);

/// Asks for the room of a friend. Answered with (2, 84), or a toast when he sits nowhere.
struct [[gnu::packed]] stFollowFriendC : Message<2, 83> {
    Account account;
};
static_assert(sizeof(stFollowFriendC) == 55);

/// What a report holds in its list of ids.
using ReportedIds = Text<160>;

enum class ReportReason : std::uint8_t {
    Collusion = 0,  ///< The ids are a list, each followed by a comma.
    IndecentHead = 1,
    Cheating = 2,
    Insults = 3,
};

/// A report on players at the table, sent from a dialog: the room and seat of the header stay 0. Not answered.
struct [[gnu::packed]] stReportC : TableMessage<87> {
    ReportReason reason = ReportReason::Collusion;
    Account unused;
    ReportedIds ids;
};
static_assert(sizeof(stReportC) == 225);

}  // namespace Proto
