// The rooms that the lobby shows: it asks the login server for them and keeps the answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/Login.h"
#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"

/// Where a room of the lobby is served, and whose it is.
struct stRoomInfo {
    std::string address;
    std::uint16_t port = 0;
    Proto::ServerRoomType roomType = Proto::ServerRoomType::None;
    bool isOpen = false;  ///< False for a locked table.
    Proto::CharID ownerCharID = 0;
    std::string ownerName;
    std::string ownerAccount;
};

class CRoomListData {
public:
    using RoomMap = std::map<Proto::RoomID, Proto::tRoomBase>;

    static Proto::ServerRoomType GetServerRoomType(enumGameRoomType type);
    static enumGameRoomType GetClientRoomType(Proto::ServerRoomType type);

    /// Sends nothing when this type was asked for less than 15 seconds ago.
    void OnRequestRoomBaseDataList(enumGameRoomType type, std::uint8_t page);
    void OnRequestCityDataList(enumGameRoomType type, std::uint8_t areaId) const;
    void OnRequestRoomDetailDataList(Proto::RoomID roomId, enumGameRoomType type) const;
    void onRequestWatchNum(enumGameRoomType type) const;

    /// Posts Event::RoomDataChanged for a known room type. Gives the type of the list that the rooms belong to.
    enumGameRoomType GenerateRoomBaseData(const Proto::ListView<Proto::stRoomList>& list);
    /// Posts Event::RoomDataChanged when the room is listed under its type.
    void GenerateRoomDetailData(const Proto::ListView<Proto::stRoomDetail>& detail);
    /// Also gives each room that has no rules yet a row in TableDataManager.
    void setPwdRoomList(const Proto::ListView<Proto::stPwdRoomList>& list);

    const RoomMap& GetRoomBaseData(enumGameRoomType type) { return m_rooms[type]; }
    const Proto::tRoomBase* GetRoomBaseData(enumGameRoomType type, Proto::RoomID roomId);
    const std::vector<Proto::tPlayerBrief>& GetRoomDetailData(Proto::RoomID roomId) { return m_players[roomId]; }
    stRoomInfo& AddRoomInfo(Proto::RoomID roomId) { return m_infos[roomId]; }
    /// The password rooms share a server, so the record of any one of them stands for all.
    const stRoomInfo* GetRoomInfo(Proto::RoomID roomId) const;
    const std::vector<Proto::tPwdRoom>& pwdRooms() const { return m_pwdRooms; }
    const Proto::tPwdRoom* getPwdRoomInfo(Proto::RoomID roomId) const;

    void ClearData() { *this = {}; }

private:
    std::map<enumGameRoomType, RoomMap> m_rooms;
    std::map<enumGameRoomType, std::int64_t> m_requestTimes;
    std::map<Proto::RoomID, std::vector<Proto::tPlayerBrief>> m_players;
    std::map<Proto::RoomID, stRoomInfo> m_infos;
    std::vector<Proto::tPwdRoom> m_pwdRooms;
};
