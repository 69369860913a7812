// Which of the listed rooms a hall shows, and in what order.
#pragma once

#include <span>
#include <vector>

#include "state/rooms/CRoomListData.h"

struct RoomFilter {
    enumGameRoomType type = enumGameRoomType::Junior;
    std::uint8_t capacity = 0;  ///< 0 for any.
    bool hideFull = false;
    bool hideEmpty = false;
    std::uint32_t smallBlind = 0;

    /// By seats and players alone.
    bool passes(const Proto::tRoomBase& room) const;
    bool operator==(const RoomFilter&) const = default;
};

struct RoomPages {
    /// What has become of the rooms of the chosen blind.
    enum class Outcome { Found, FilteredAway, NoneListed };

    /// The rooms of the chosen blind: all that have players, a few empty ones and an empty one of each special kind.
    static RoomPages forTables(const CRoomListData::RoomMap& listed, const RoomFilter& filter);
    /// The same for each of the blinds.
    static RoomPages forList(const CRoomListData::RoomMap& listed, const RoomFilter& filter,
                             std::span<const std::uint32_t> blinds);
    /// Every room of the chosen blind, by id.
    static RoomPages forCity(const CRoomListData::RoomMap& listed, const RoomFilter& filter);

    std::vector<Proto::tRoomBase> rooms;
    Outcome outcome = Outcome::NoneListed;
};

/// The smaller blind first, and among equals the fuller room.
bool comparelistForBlind(const Proto::tRoomBase& a, const Proto::tRoomBase& b);
/// Nobody could be invited into it, so it is not offered.
bool isEmptyPasswordRoom(const Proto::tRoomBase& room);
