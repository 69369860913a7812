/*
 * Works out a room's buy-in, its tags and its watchers from the room's id and small blind.
 * Password rooms are described by their own record in the client state, other rooms by
 * TableDataManager's rules. Amounts pass through bigBlinds(), which keeps a huge multiple from
 * wrapping.
 */
#include "lobby/RoomTerms.h"

#include "common/text/Money.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"

namespace RoomTerms {

namespace {

constexpr std::string_view kAllInTag = "Allin_tip.png";
constexpr std::string_view kAnteTag = "Bixia_tip.png";
constexpr std::string_view kHeadsUpTag = "Dantiao_tip.png";
constexpr std::string_view kBloodTag = "geneal4_bloodIcon.png";
constexpr std::size_t kMostTags = 2;

}  // namespace

// A small blind of 50 and a multiple of 40 give 2 * 50 * 40 = 4000. On overflow the builtin stores
// a wrapped product, which is replaced by the largest amount.
Proto::Chips bigBlinds(std::uint32_t smallBlind, std::uint64_t multiple) {
    Proto::Chips chips = 0;
    const bool overflows = __builtin_mul_overflow(2 * Proto::Chips{smallBlind}, multiple, &chips);
    return overflows ? std::numeric_limits<Proto::Chips>::max() : chips;
}

Carry carry(std::uint32_t smallBlind, std::uint64_t minMultiple, std::uint64_t maxMultiple) {
    return {bigBlinds(smallBlind, minMultiple), bigBlinds(smallBlind, maxMultiple)};
}

// Both lookups may return null, and the first hit wins. With neither, a small blind of 50 gives
// 4000 to 20000.
Carry carryOf(const Proto::tRoomBase& room) {
    if (const auto* locked = clientState().roomList.getPwdRoomInfo(room.roomID)) {
        return carry(room.smallBlind, locked->minMultiple, locked->maxMultiple);
    }
    if (const TableData* rules = TableDataManager::getIntance()->getTableData(room.roomID)) {
        return carry(room.smallBlind, rules->minMulti, rules->maxMulti);
    }
    return carry(room.smallBlind, kDefaultMinMultiple, kDefaultMaxMultiple);
}

bool hasOwnCarry(Proto::RoomID roomId) {
    const TableDataManager* rules = TableDataManager::getIntance();
    return rules->isAllinTable(roomId) || rules->isPreChipTable(roomId);
}

std::string blindsText(std::uint32_t smallBlind, int digits) {
    // Borrows Carry as a plain pair: min holds the small blind and max one big blind.
    return carryText({smallBlind, bigBlinds(smallBlind, 1)}, digits);
}

std::string carryText(Carry carry, int digits) {
    return Utilities::GetMoneyString(carry.min, digits) + "/" + Utilities::GetMoneyString(carry.max, digits);
}

std::vector<std::string_view> tagsOf(Proto::RoomID roomId) {
    std::vector<std::string_view> tags;
    // A password room shows the ante tag or none; the table rules below are not asked about it.
    if (Proto::isPasswordRoom(roomId)) {
        const auto* locked = clientState().roomList.getPwdRoomInfo(roomId);
        if (locked && locked->ante != 0) tags.push_back(kAnteTag);
        return tags;
    }
    const TableDataManager* rules = TableDataManager::getIntance();
    // These two already fill the limit, so the other rules are skipped.
    if (rules->isBloodTable(roomId)) return {kBloodTag, kAnteTag};
    if (rules->isAllinTable(roomId)) tags.push_back(kAllInTag);
    if (rules->isPreChipTable(roomId)) tags.push_back(kAnteTag);
    // Comes last, so an all-in table that also has the ante tag leaves no room for this one.
    if (rules->isSingled(roomId) && tags.size() < kMostTags) tags.push_back(kHeadsUpTag);
    return tags;
}

int watchersOf(enumGameRoomType listType, Proto::RoomID roomId) {
    // An upper-middle room is counted under its own type, whichever list shows it.
    return clientState().getWatchNum(Proto::isUpperMiddleRoom(roomId) ? enumGameRoomType::UpperMiddle : listType,
                                     roomId);
}

}  // namespace RoomTerms
