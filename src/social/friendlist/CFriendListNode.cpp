/*
 * Serves a table of friend rows from the chat history and keeps track of the chosen one. The table
 * asks for rows through cellAt(), which fills a reusable row from the record at that index. A tap
 * goes through cellTouched(), which moves the choice, calls the owner and refreshes the two rows
 * whose look changes.
 */
#include "social/friendlist/CFriendListNode.h"

#include "engine/core/Log.h"
#include "social/friendlist/CFriendCell.h"
#include "state/features/UserRecord.h"

namespace {

/// The row of the table that holds a friend cell.
class FriendRow : public engine::Node {
public:
    FriendRow() {
        setSize(CFriendListNode::kRowSize);
        cell = engine::make<CFriendCell>();
        addChild(cell, 0, CFriendListNode::kCellTag);
    }

    engine::Ref<CFriendCell> cell;
};

}  // namespace

CFriendListNode::CFriendListNode(std::function<void()> selected, engine::Point position)
    : m_history(UserRecord::shareUserRecord()), m_onSelected(std::move(selected)) {
    m_table = engine::make<engine::TableView>(this, kView);
    m_table->setPosition(position);
    m_table->enableTouches({.swallows = false, .watchesChildren = true});
    addChild(m_table);
    m_table->reload();
}

engine::Ref<engine::Node> CFriendListNode::cellAt(engine::TableView& table, int index) {
    // A reused row still carries another friend's data and choice, so all of it is set again
    // below.
    const auto row = table.reusableCell<FriendRow>();
    row->setTag(index);
    const stFriend record = m_history->getPcFriendDataByIndex(index);
    row->cell->setPcDate(record.name, record.id, 0);
    row->cell->setMsgNum(record.unread);
    row->cell->isSelcet(index == m_selected);
    return row;
}

void CFriendListNode::cellTouched(engine::TableView& table, int index) {
    engine::log::debug("cell touched at index: {}", index);
    auto* row = dynamic_cast<FriendRow*>(table.cellInView(index));
    if (row) row->cell->setMsgNum(0);
    m_history->setMsgNumZero(getCurrentID());
    // A tap on the row already chosen clears its badge but does not call the owner again.
    if (!row || index == m_selected) return;
    // Set before the callback and the refreshes, so that selectedRow() and rebuilt rows go by the
    // new choice. Going from row 0 to row 3 refreshes 0 and 3, then remembers 3 as the row to
    // restore next time.
    m_selected = index;
    if (m_onSelected) m_onSelected();
    table.refreshCell(m_previous);
    table.refreshCell(index);
    m_previous = index;
}
