// The main hall's rooms as rows, twenty to a page. A column's heading sorts them and a row leads into its room.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"
#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"
#include "ui/base/Screen.h"

enum class enumSortType { RoomId = 0, SmallBlind = 1, Carry = 2, Players = 3 };

class ListTableLayerRoom : public View, private engine::TableView::Source {
public:
    static inline enumSortType SORTYPE = enumSortType::RoomId;
    /// True for descending.
    static inline bool ORDER = false;

    ListTableLayerRoom();

    /// Shows the first page of these rooms, by blind and the fuller first.
    void resetRoomData(enumGameRoomType type, std::vector<Proto::tRoomBase> rooms);
    /// Turns to the room's page, and scrolls to its row when the watcher counts have come.
    void resetRoomDataByID(Proto::RoomID roomId);
    /// What a tap on the column's heading does: each turns the order round.
    void sortBy(enumSortType column);
    void setCanTouch(bool can) { m_table->set_canSlide(can); }
    const std::vector<Proto::tRoomBase>& rooms() const { return m_rooms; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;

    int cellCount(engine::TableView&) override;
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int row) override;
    void cellTouched(engine::TableView&, int row) override;
    void cellHighlighted(engine::TableView& table, int row, bool highlighted) override;

    int firstRoomRow() const { return m_page > 0 ? 1 : 0; }
    int roomsOnPage() const;
    /// Null for a row that turns the page.
    const Proto::tRoomBase* roomAt(int row) const;
    void showPage();
    void turnToPage(int page);
    void sort(enumSortType column);
    void showWatchers();
    void enterToRoom(Proto::RoomID roomId);
    void enterPendingRoom();

    enumGameRoomType m_type = enumGameRoomType::None;
    std::vector<Proto::tRoomBase> m_rooms;
    int m_page = 0;
    std::optional<int> m_rowToScrollTo;
    std::optional<Proto::RoomID> m_pendingRoomId;  // Its entry waits for the address of its server.

    engine::Ref<engine::TableView> m_table;
    engine::Ref<engine::Node> m_noMatchTip;
    std::map<enumSortType, engine::Ref<engine::Sprite>> m_arrows;
};
