// Module 2: the dealers who host the tables, and their rankings.
#pragma once

#include "proto/Message.h"
#include "proto/RoomType.h"

namespace Proto {

// The rooms form a half-open range: 100 and 105 cover rooms 100 to 104.
struct [[gnu::packed]] dealerInfo {
    RoomID firstRoomID = 0;
    RoomID endRoomID = 0;  ///< The first room that is not this dealer's.
    CharID charID = 0;
    Account account;
};
static_assert(sizeof(dealerInfo) == 61);

// The 10 bytes are the head alone, 6 of message and 4 of count; the 61 bytes of each entry are not
// included.
struct [[gnu::packed]] stDealerList : Message<2, 89> {
    std::uint32_t count = 0;

    using Entry = dealerInfo;
};
static_assert(sizeof(stDealerList) == 10);

struct [[gnu::packed]] stDealerGiftC : Message<2, 126> {
    std::uint16_t gift = 1;
    CharID dealerCharID = 0;
    Account dealerAccount;
    RoomID roomID = 0;
    ServerRoomType roomType = ServerRoomType::None;
    // Counted in the 69 bytes, so the padding has to stay although it carries nothing.
    std::uint8_t unused[3] = {};
};
static_assert(sizeof(stDealerGiftC) == 69);

enum class DealerRankType : std::uint8_t {
    PlayersToday = 1,
    DealersToday = 2,
    PlayersThisMonth = 3,
    DealersThisMonth = 4,
};

struct [[gnu::packed]] stDealerRankC : Message<2, 127> {
    DealerRankType type = DealerRankType::PlayersToday;
    CharID charID = 0;
};
static_assert(sizeof(stDealerRankC) == 11);

// Packed to 2 + 4 + 4 bytes and a name of 33.
struct [[gnu::packed]] hgRankItem {
    std::uint16_t rank = 0;
    CharID charID = 0;
    std::uint32_t chips = 0;
    Name name;
};
static_assert(sizeof(hgRankItem) == 43);

// An untimed message has a head of 2 bytes instead of 6, giving 2 + 1 + 2 + 2 + 4 + 4 = 15. With
// Message as the base, every field would move by 4 bytes.
struct [[gnu::packed]] stDealerRank : UntimedMessage<2, 128> {
    DealerRankType type = DealerRankType::PlayersToday;
    std::uint16_t count = 0;
    std::uint16_t ownRank = 0;
    CharID ownCharID = 0;
    std::uint32_t ownChips = 0;

    using Entry = hgRankItem;
};
static_assert(sizeof(stDealerRank) == 15);

// Without packing, the key would be aligned to an even offset and the item would take 8 bytes
// instead of 7.
struct [[gnu::packed]] hgCfgItem {
    std::uint8_t kind = 0;
    std::uint16_t key = 0;
    std::uint32_t value = 0;
};
static_assert(sizeof(hgCfgItem) == 7);

struct [[gnu::packed]] stDealerConfig : UntimedMessage<2, 130> {
    std::uint16_t count = 0;
    // Holds its place in the layout, keeping the head at 6 bytes.
    std::uint16_t unread = 0;

    using Entry = hgCfgItem;
};
static_assert(sizeof(stDealerConfig) == 6);

}  // namespace Proto
