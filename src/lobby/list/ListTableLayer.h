// The older room list: one row for each room in a scrolling column, headings that sort by room id, blind, carry or
// players, the number of players online and a tip when no room matches. A tap on a row leads into its room; a drag
// only scrolls. The rows arrive one after another, and the first few slide in from the left; each row slides by itself
// and the list lays out as each arrives, so there is no separate step for the end of the slide.
#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/list/ListTableItem.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class ListTableLayer : public Screen {
public:
    /// Shared by every such list, as the player last left them.
    static inline enumSortType SORTYPE = enumSortType::RoomId;
    /// True for descending.
    static inline bool ORDER = false;

    static engine::Ref<ListTableLayer> create() { return engine::make<ListTableLayer>(); }

    ListTableLayer();

    /// Rooms without an id are left out.
    void resetRoomData(enumGameRoomType roomType, const std::vector<Proto::tRoomBase>& rooms);
    void sort(enumSortType type);
    void enterToRoom(Proto::RoomID roomId);
    /// Lays the rows out and scrolls to the top.
    void updateList();

    const std::vector<Proto::tRoomBase>& rooms() const { return m_rooms; }
    const std::vector<engine::Ref<ListTableItem>>& rows() const { return m_rows; }
    engine::ScrollView* scrollView() const { return m_scroll; }

    void onEventDone(Event id, const EventData& data) override;
    /// Claims the touches on the list, so that what lies beneath gets none of them.
    bool touchBegan(const engine::Touch& touch) override;

private:
    class RowScroll;

    void bind(LayoutBindings& layout) override;
    void onHeader(enumSortType type);
    void createItem(int generation);
    void select(ListTableItem* row);
    ListTableItem* rowAt(engine::Point world) const;
    void touchBeganOnRows(const engine::Touch& touch);
    void touchEndedOnRows(const engine::Touch& touch);

    engine::Ref<engine::Node> m_frame;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Label> m_onlineNum;
    engine::Ref<engine::Node> m_onlinePill;  // Hidden until a count has come.
    engine::Ref<engine::Node> m_noMatchTip;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;

    std::vector<Proto::tRoomBase> m_rooms;
    std::vector<engine::Ref<ListTableItem>> m_rows;
    enumGameRoomType m_roomType = enumGameRoomType::None;
    ListTableItem* m_selected = nullptr;  // One of m_rows.
    std::optional<Proto::RoomID> m_waitingRoomId;
    int m_generation = 0;  // A build of rows that a newer list has replaced stops at its next step.
};
