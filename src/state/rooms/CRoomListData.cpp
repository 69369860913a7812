/*
 * Asks the login server for room lists, room details and watcher counts, and files the answers by
 * room type or room id. Requests translate the client's room type into the server's, and the
 * Generate functions translate it back. Upper middle rooms have a server type of their own but are
 * filed in the Middle list, which is why several functions treat the two together. Password rooms
 * are kept in a list apart, and setPwdRoomList also sees to it that TableDataManager has rules for
 * them.
 */
#include "state/rooms/CRoomListData.h"

#include <array>

#include "common/events/EventManager.h"
#include "common/text/Encoding.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "state/Records.h"
#include "state/rooms/TableDataManager.h"

using Proto::RoomID;
using Proto::ServerRoomType;

namespace {

constexpr int kListRequestSeconds = 15;

/// By enumGameRoomType.
constexpr std::array kServerTypes{
    ServerRoomType::Junior,      ServerRoomType::Middle, ServerRoomType::UpperMiddle, ServerRoomType::Master,
    ServerRoomType::SelfCreated, ServerRoomType::Area,   ServerRoomType::SitAndGo,    ServerRoomType::MultiTable,
};
// The position in the array is the value of the enumerator, so a type added before None without an
// entry here stops the build. GetClientRoomType relies on this equality as well.
static_assert(kServerTypes.size() == static_cast<std::size_t>(enumGameRoomType::None));

// The last argument travels in the page field, whether it is a page or, for a city list, an area.
void requestList(enumGameRoomType type, std::uint8_t pageOrArea) {
    Proto::stRoomListC request;
    request.roomType = CRoomListData::GetServerRoomType(type);
    request.page = pageOrArea;
    SendLoginServerData(Proto::stSwitchChannelC{});
    SendLoginServerData(request);
}

}  // namespace

ServerRoomType CRoomListData::GetServerRoomType(enumGameRoomType type) {
    return type < enumGameRoomType::None ? kServerTypes[static_cast<std::size_t>(type)] : ServerRoomType::None;
}

enumGameRoomType CRoomListData::GetClientRoomType(ServerRoomType type) {
    // For a type that is not in the array, find gives the end, whose index is 8, the value of
    // None. No separate check is needed.
    return static_cast<enumGameRoomType>(std::ranges::find(kServerTypes, type) - kServerTypes.begin());
}

void CRoomListData::OnRequestRoomBaseDataList(enumGameRoomType type, std::uint8_t page) {
    const std::int64_t now = engine::Clock::unixSeconds();
    const std::int64_t* last = records::at(m_requestTimes, type);
    // The time is kept for each type and the page plays no part: after a request at second 100,
    // another page of that type is held back until second 115. A type never asked for has no time
    // and passes.
    if (last && now - *last < kListRequestSeconds) return;
    requestList(type, page);
    m_requestTimes[type] = now;
}

void CRoomListData::OnRequestCityDataList(enumGameRoomType type, std::uint8_t areaId) const {
    requestList(type, areaId);
}

void CRoomListData::OnRequestRoomDetailDataList(RoomID roomId, enumGameRoomType type) const {
    Proto::stRoomDetailC request;
    request.roomID = roomId;
    // An upper middle room sits in the Middle list, so a caller may well pass Middle. The room id
    // decides instead of the type.
    request.roomType = Proto::isUpperMiddleRoom(roomId) ? ServerRoomType::UpperMiddle : GetServerRoomType(type);
    SendLoginServerData(Proto::stSwitchChannelC{});
    SendLoginServerData(request);
}

void CRoomListData::onRequestWatchNum(enumGameRoomType type) const {
    Proto::stWatcherCountsC request;
    request.roomType = GetServerRoomType(type);
    SendLoginServerData(request);
    // The Middle list shows upper middle rooms too, and the server counts them under another type.
    // The call goes only one level deep, since UpperMiddle fails this test.
    if (type == enumGameRoomType::Middle) onRequestWatchNum(enumGameRoomType::UpperMiddle);
}

enumGameRoomType CRoomListData::GenerateRoomBaseData(const Proto::ListView<Proto::stRoomList>& list) {
    engine::log::debug("areaid = {},roomType = {}", int{list->areaID}, static_cast<int>(list->roomType));
    enumGameRoomType type = GetClientRoomType(list->roomType);
    if (type == enumGameRoomType::UpperMiddle) type = enumGameRoomType::Middle;
    // Leaves before m_rooms is touched, so no list is ever filed under None and no event is posted
    // for it.
    if (type == enumGameRoomType::None) return type;

    // Merges instead of replacing: a room already held is overwritten, and rooms missing from this
    // answer stay. So the pages of a list add up.
    for (const Proto::tRoomBase& room : list) m_rooms[type][RoomID{room.roomID}] = room;
    postEvent(Event::RoomDataChanged);
    return type;
}

void CRoomListData::GenerateRoomDetailData(const Proto::ListView<Proto::stRoomDetail>& detail) {
    const RoomID roomId = detail->roomID;
    // Unlike the base list, the players are replaced as a whole, so those who have left disappear.
    m_players[roomId].assign(detail.begin(), detail.end());
    AddRoomInfo(roomId) = {.address = detail->address.str(),
                           .port = detail->port,
                           .roomType = detail->roomType,
                           .isOpen = detail->isOpen != 0,
                           .ownerCharID = detail->ownerCharID,
                           .ownerName = Utilities::eitherToUTF8(detail->ownerName.view()),
                           .ownerAccount = detail->ownerAccount.str()};
    TableDataManager::getIntance()->addClientRoomID(roomId);

    if (Proto::tRoomBase* room = records::at(m_rooms[GetClientRoomType(detail->roomType)], roomId)) {
        // The number of players just received overrides the count from the base list.
        room->playerCount = static_cast<std::uint8_t>(detail.entries.size());
        postEvent(Event::RoomDataChanged);
    }
}

void CRoomListData::setPwdRoomList(const Proto::ListView<Proto::stPwdRoomList>& list) {
    m_pwdRooms.assign(list.begin(), list.end());
    TableDataManager* rules = TableDataManager::getIntance();
    for (const Proto::tPwdRoom& room : m_pwdRooms) {
        // Rules already held win, also when they come from a configured range that covers this
        // room. The test also keeps a repeated list from adding the same row twice.
        if (rules->getTableData(room.roomID)) continue;
        // First and last id are the same, so the row covers this one room.
        rules->addData({.firstRoomID = room.roomID,
                        .lastRoomID = room.roomID,
                        .hasPreChip = room.ante != 0,
                        .preChip = room.ante,
                        .maxMulti = room.maxMultiple,
                        .minMulti = room.minMultiple});
    }
}

const Proto::tRoomBase* CRoomListData::GetRoomBaseData(enumGameRoomType type, RoomID roomId) {
    // Indexing creates an empty list for a type not seen yet, which is why this function is not
    // const. The lookup then gives null.
    return records::at(m_rooms[type], roomId);
}

const stRoomInfo* CRoomListData::GetRoomInfo(RoomID roomId) const {
    if (!Proto::isPasswordRoom(roomId)) return records::at(m_infos, roomId);
    // The id that was asked for is not looked up itself: with details of one password room on
    // hand, the address and port are known for all of them.
    const auto* first = records::find(m_infos, [](const auto& entry) { return Proto::isPasswordRoom(entry.first); });
    return first ? &first->second : nullptr;
}

const Proto::tPwdRoom* CRoomListData::getPwdRoomInfo(RoomID roomId) const {
    return records::find(m_pwdRooms, &Proto::tPwdRoom::roomID, roomId);
}
