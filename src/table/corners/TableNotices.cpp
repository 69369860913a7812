/*
 * Reloads the notice list on new lines, swallows a touch beside the open list to close it, and
 * lets other code ask through a weak static pointer whether it is open.
 */
#include "table/corners/TableNotices.h"

TableNotices::TableNotices() {
    loadLayout("table_notices");
    // Before the seats, the desk and the buttons beneath the open list.
    enableTouches({.priority = engine::kControlPriority - 1});
}

bool TableNotices::isNoticelistVisible() {
    return s_current && s_current->m_panel.isOpen();
}

void TableNotices::entered() {
    View::entered();
    s_current = this;
    m_panel.setNoticeVisible(false);
}

void TableNotices::exited() {
    View::exited();
    // Cleared only if it still points here: a new table's list may have entered before this one
    // exits, and its pointer must survive.
    if (s_current.get() == this) s_current = nullptr;
}

void TableNotices::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::BroadcastLine:
        case Event::AnnouncementLine:
        case Event::TableNotice: return m_panel.reload();
        default: return;
    }
}

bool TableNotices::touchBegan(const engine::Touch& touch) {
    // Returning false lets the touch travel on, both when the list is closed and when the touch
    // falls on the list itself.
    if (!m_panel.isOpen() || m_panel.covers(touch.location)) return false;
    m_panel.setNoticeVisible(false);
    return true;
}
