/*
 * Answers how many play in each hall and how many watch each room.
 */
#include "state/rooms/LobbyStore.h"

#include "state/Records.h"

using Proto::tRooomWatcherNum;

std::uint32_t LobbyStore::getOnlineNum(enumGameRoomType type) const {
    // None is one past the last hall and has no count to index.
    return type < enumGameRoomType::None ? m_online.counts[static_cast<int>(type)] : 0;
}

void LobbyStore::pushRoomWatchNum(Proto::ServerRoomType type, const tRooomWatcherNum& count) {
    records::put(m_watchers[type], &tRooomWatcherNum::roomID, count.roomID, count);
}

int LobbyStore::getWatchNum(enumGameRoomType type, Proto::RoomID roomId) {
    // Watchers are filed by the server's room type, so the client's type is translated first.
    const auto& counts = getRoomWatchListByType(CRoomListData::GetServerRoomType(type));
    return records::orEmpty(records::find(counts, &tRooomWatcherNum::roomID, roomId)).watchers;
}
