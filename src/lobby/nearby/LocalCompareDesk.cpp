/*
 * Wraps a room cell as a page of the strip and keeps the room's id, by which it picks out the
 * details event meant for its own table.
 */
#include "lobby/nearby/LocalCompareDesk.h"

LocalCompareDesk::LocalCompareDesk(const Proto::tRoomBase& room, PageAction pageAction)
    : m_cell(engine::make<CRoomItemCellLayer>()), m_roomId(room.roomID), m_pageAction(std::move(pageAction)) {
    setSize(CRoomItemCellLayer::kSize);
    setTag(static_cast<int>(room.roomID));
    // A zero anchor places the cell's corner on the page's corner, and both have the same size.
    m_cell->setAnchor({});
    addChild(m_cell);
    m_cell->InitControls(room, enumGameRoomType::SelfCreated);
}

void LocalCompareDesk::onEventDone(Event id, const EventData& data) {
    if (id == Event::RoomDetailsLoaded && data.number<Proto::RoomID>() == m_roomId) m_cell->resetRoomDetailData(true);
}
