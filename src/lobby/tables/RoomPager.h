// A hall's tables, one to a page. The one at rest in the middle comes to life, and its seats are kept up to date.
#pragma once

#include "lobby/SnappingTable.h"
#include "lobby/tables/CRoomItemCellLayer.h"

class RoomPager : public SnappingTable {
public:
    RoomPager(float width, float restBeforeFadeIn);

    void setRooms(enumGameRoomType type, std::vector<Proto::tRoomBase> rooms);
    bool showsTheSameAs(const std::vector<Proto::tRoomBase>& rooms) const;
    /// Shows or hides the tables beside the current one.
    void showNeighbours(bool show);

    CRoomItemCellLayer* currentTable() const { return static_cast<CRoomItemCellLayer*>(currentCell()); }
    const Proto::tRoomBase* currentRoom() const;

private:
    engine::Ref<engine::Node> cellFor(int choice) override;
    void resting(float secondsAtRest, float frameSeconds) override;
    void moving(float frameSeconds) override;

    float m_restBeforeFadeIn;
    float m_secondsSinceRefresh = 0;
    enumGameRoomType m_type = enumGameRoomType::None;
    std::vector<Proto::tRoomBase> m_rooms;
};
