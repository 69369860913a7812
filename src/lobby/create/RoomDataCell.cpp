/*
 * Loads the cell's layout and ties its named nodes to the labels and lines that the header's
 * setters change.
 */
#include "lobby/create/RoomDataCell.h"

RoomDataCell::RoomDataCell(PageAction pageAction) : m_pageAction(std::move(pageAction)) {
    loadLayout("create_room_dialog_data_cell");
}

void RoomDataCell::bind(LayoutBindings& layout) {
    layout.member("m_topLabel", m_topLabel);
    layout.member("m_bottomLabel", m_bottomLabel);
    layout.member("m_leftLine", m_leftLine);
    layout.member("m_rightLine", m_rightLine);
}
