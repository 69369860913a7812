/*
 * Sets up the scrolling list, fits rows to it and answers which node was tapped.
 */
#include "table/chat/ChatPage.h"

ChatPage::ChatPage(engine::Size size, int maxRows) {
    setSize(size);
    m_list = ListContainer::create();
    m_list->m_fMinHeight = size.height;
    m_list->m_nMaxCount = maxRows;
    m_scroll = engine::make<engine::ScrollView>(size, m_list);
    m_scroll->setAnchor({0, 0});
    addChild(m_scroll);
}

void ChatPage::fitRow(View& row, engine::Node& button, float width) {
    // Taken before the row is resized, so the gap stays: a 300 wide row with a 280 button, fitted
    // to 400, gets a 380 button.
    const float margin = row.width() - button.width();
    row.setSize({width, row.height()});
    button.setSize({width - margin, button.height()});
    button.setPosition(row.size().center());
}

void ChatPage::relayout(bool newestLast, int columns) {
    m_list->updateList(columns);
    m_scroll->settle();
    newestLast ? m_scroll->scrollToBottom() : m_scroll->scrollToTop();
}

engine::Node* ChatPage::tapped(engine::Point world) const {
    // A touch on a moving list belongs to the scrolling, not to a row.
    if (m_scroll->isDragging() || m_scroll->isMoving()) return nullptr;
    return m_list->clickOn(world);
}
