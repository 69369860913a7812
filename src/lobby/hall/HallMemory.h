// The small types in which the main hall keeps the player's choices from one visit to the next.
#pragma once

#include <array>

#include "state/rooms/enumGameRoomType.h"

enum class enumGameHallModeType { Normal = 0, List = 1 };

/// How far a table was scrolled for each room type of the main hall; 0 for no memory. Other types have none.
class OffsetsByRoomType {
public:
    int of(enumGameRoomType type) const { return has(type) ? m_offsets[static_cast<std::size_t>(type)] : 0; }
    void store(enumGameRoomType type, int offset) {
        if (has(type)) m_offsets[static_cast<std::size_t>(type)] = offset;
    }

private:
    static bool has(enumGameRoomType type) { return type <= enumGameRoomType::Master; }

    std::array<int, 4> m_offsets{};
};
