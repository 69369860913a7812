// The kind of game that a table plays.
#pragma once

#include "proto/RoomType.h"

// Says which game a table plays; playModeOf turns every room type but the two tournament kinds
// into Cash and never gives None.
enum class GamePlayMode { Cash = 0, SitAndGo = 1, MultiTable = 2, None = 3 };

constexpr GamePlayMode playModeOf(Proto::ServerRoomType type) {
    switch (type) {
        case Proto::ServerRoomType::SitAndGo: return GamePlayMode::SitAndGo;
        case Proto::ServerRoomType::MultiTable: return GamePlayMode::MultiTable;
        default: return GamePlayMode::Cash;
    }
}
