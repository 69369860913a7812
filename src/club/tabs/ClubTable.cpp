/*
 * Gives the club tabs a shared table with at most one selected row. A derived class supplies the
 * cells and the look of a selected row, calls reloadRows after changing its data, and passes each
 * new cell through prepareRow. Touches update the selection in between.
 */
#include "club/tabs/ClubTable.h"

#include "ui/lists/MyTableView.h"

using namespace engine;

ClubTable::ClubTable(Size size, bool selectable) : m_selectable(selectable) {
    setSize(size);
    setAnchor({0, 0});
    setVisible(false);
    m_table = make<MyTableView>(static_cast<Source*>(this), size);
    m_table->setAnchor({0, 0});
    m_table->setPosition({0, 0});
    addChild(m_table);
}

// Visibility and touch go together, so a hidden tab does not take touches meant for the one on
// show.
void ClubTable::setShown(bool shown) {
    setVisible(shown);
    setTouchState(shown);
}

void ClubTable::setTouchState(bool enabled) {
    enabled ? m_table->enableTouches({.swallows = false, .watchesChildren = true}) : m_table->disableTouches();
}

void ClubTable::reloadRows() {
    // Cleared before the reload, because prepareRow compares new rows with m_touched and an old
    // index would highlight a different record.
    m_touched = m_selected = -1;
    m_table->reload();
}

void ClubTable::prepareRow(Node& row, int index) {
    row.setName(fmt::format("clubRow{}", index));
    row.setAnchor({0, 0});
    row.setPosition({0, 0});
    // A row that scrolls back into view is a new cell, so its highlight is restored from the index
    // here.
    setRowSelected(row, m_selectable && index == m_touched);
}

void ClubTable::cellTouched(TableView& table, int index) {
    if (!m_selectable) return;
    m_touched = index;
    if (index != m_selected && m_selected >= 0) {
        // The old row may have scrolled out and have no cell. With row 2 selected and row 5
        // touched, row 2 is cleared if in view, row 5 is lit, and both indices become 5. Touching
        // row 5 again leaves it selected.
        if (Node* previous = table.cellInView(m_selected)) setRowSelected(*previous, false);
    }
    if (Node* touched = table.cellInView(index)) setRowSelected(*touched, true);
    m_selected = m_touched;
}
