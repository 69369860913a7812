// What the halls know: the room lists, how many play and watch, and the password that the player has typed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/rooms/CRoomListData.h"

class LobbyStore {
public:
    void setOnlineNum(const Proto::stOnlineCounts& counts) { m_online = counts; }
    std::uint32_t getOnlineNum(enumGameRoomType type) const;

    /// Replaces the count of the same room.
    void pushRoomWatchNum(Proto::ServerRoomType type, const Proto::tRooomWatcherNum& count);
    void clearRoomWatchByType(Proto::ServerRoomType type) { m_watchers[type].clear(); }
    const std::vector<Proto::tRooomWatcherNum>& getRoomWatchListByType(Proto::ServerRoomType type) {
        return m_watchers[type];
    }
    int getWatchNum(enumGameRoomType type, Proto::RoomID roomId);

    /// With this many chips the player passes every check for entering a room.
    std::uint32_t get_chipOnSide() const { return m_chipOnSide; }
    void set_chipOnSide(std::uint32_t chips) { m_chipOnSide = chips; }

    CRoomListData roomList;
    std::string roomPassword;
    Proto::RoomID passwordRoomId = 0;

private:
    Proto::stOnlineCounts m_online;
    std::map<Proto::ServerRoomType, std::vector<Proto::tRooomWatcherNum>> m_watchers;
    std::uint32_t m_chipOnSide = 40'000;
};
