// One room as a row of the list.
#pragma once

#include "engine/nodes/Label.h"
#include "lobby/list/ListTableItemGamrNum.h"
#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"
#include "ui/base/Screen.h"

class ListTableItem : public View {
public:
    ListTableItem();

    // Stops a running slide and clears the highlight, so call slideIn() and setSeleted() after it.
    void setConfig(const Proto::tRoomBase& room, enumGameRoomType type);
    // Looks the count up anew for the room last given to setConfig().
    void showWatchers();
    void setSeleted(bool selected) { m_highlight->setVisible(selected); }
    /// Comes in from the left after `delay` seconds.
    void slideIn(float delay);

private:
    void bind(LayoutBindings& layout) override;

    // Kept so that the watchers can be refreshed without the room's data at hand.
    Proto::RoomID m_roomId = 0;
    enumGameRoomType m_type = enumGameRoomType::None;

    // The part that slides; the item itself stays put.
    engine::Ref<engine::Node> m_row;
    engine::Ref<engine::Node> m_highlight;
    engine::Ref<engine::Label> m_id;
    engine::Ref<engine::Label> m_blinds;
    engine::Ref<engine::Label> m_carry;
    engine::Ref<engine::Label> m_watchers;
    engine::Ref<engine::Node> m_lock;
    // Filled from the front; unused ones are hidden.
    std::array<engine::Ref<engine::Sprite>, 2> m_tags;
    engine::Ref<ListTableItemGamrNum> m_seats;
};
