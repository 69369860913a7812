/*
 * Stacks chat rows downward inside an inner node and lifts that node to the content's height, so
 * rows already placed keep their positions when another is added. The running total of row heights
 * gives both the next row's place and the size to scroll over. Clearing takes the rows and that
 * total away together.
 */
#include "social/chat/CDialogPanelView.h"

#include "engine/nodes/Sprite.h"

CDialogPanelView::CDialogPanelView(engine::Point position) {
    setSize(m_size);
    const auto content = engine::make<engine::Sprite>();
    m_inner = content->add<engine::Node>();
    content->setSize({m_size.width, 0});
    m_view = add<engine::ScrollView>(m_size, content, engine::ScrollView::Direction::Vertical);
    m_view->setAnchor({});
    setPosition(position);
    m_inner->setY(m_size.height);
}

void CDialogPanelView::appendATxt(std::string_view headUrl, std::string_view text, int kind) {
    ++m_rows;
    auto* row = m_inner->add<CDialog>();
    row->setPosition({0, -m_total});
    row->setTxt(headUrl, text, kind);
    m_total += row->getHeight();
    // At least as high as the view, so a short talk starts at its top: one row of 115 in a view of
    // 328 keeps 328, four rows make 460.
    const float height = std::max(m_size.height, m_total);
    m_view->container()->setSize({m_size.width, height});
    m_inner->setY(height);
    m_view->scrollToBottom();
}

void CDialogPanelView::clearText() {
    m_inner->removeAllChildren();
    m_total = 0;
    m_inner->setY(m_size.height);
    m_view->container()->setSize(m_size);
    m_view->scrollToTop();
}

void CDialogPanelView::setScrollViewSize(float width, float height) {
    m_size = {width, height};
    m_inner->setSize(m_size);
    m_view->container()->setSize({width, m_total});
}
