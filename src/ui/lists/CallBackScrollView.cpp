#include "ui/lists/CallBackScrollView.h"

using namespace engine;

CallBackScrollView::CallBackScrollView(Size viewSize, Ref<Menu> menu) : ScrollView(viewSize), m_press(std::move(menu)) {
    container()->addChild(m_press.menu());
}

void CallBackScrollView::addClickCell(Ref<Node> node, int tag, Size cellSize, MenuItem::Callback onClick) {
    if (!node) return;
    m_cellSize = cellSize;
    m_cells.emplace_back(node);
    if (direction() == Direction::Both) return;

    const bool vertical = direction() == Direction::Vertical;
    const auto item = make<MenuItem>(node, std::move(onClick));
    item->setSize(cellSize);
    item->setAnchor({0, vertical ? 1.f : 0.f});
    item->setPosition((vertical ? Point{0, -1} : Point{1, 0}) * m_length);
    m_press.menu()->addChild(item, 1, tag);

    m_length += static_cast<int>(vertical ? cellSize.height : cellSize.width);
    const auto length = static_cast<float>(m_length);
    m_press.menu()->setPosition({0, vertical ? length : 0});
    container()->setSize(vertical ? Size{width(), length} : Size{length, height()});
}

void CallBackScrollView::clearList() {
    m_cells.clear();
    m_press.menu()->removeAllChildren();
    m_length = 0;
    container()->setSize({});
}

void CallBackScrollView::refresh() {
    for (const Weak<Node>& node : std::vector(m_cells)) {
        if (auto* cell = dynamic_cast<CCellNode*>(node.get())) cell->resetClick();
    }
}

void CallBackScrollView::freshTouch() {
    if (isTracking()) touchEnded(m_lastTouch);
}

bool CallBackScrollView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    m_lastTouch = touch;
    m_press.begin(touch);
    return true;
}

void CallBackScrollView::touchMoved(const Touch& touch) {
    m_lastTouch = touch;
    ScrollView::touchMoved(touch);
}

void CallBackScrollView::touchEnded(const Touch& touch) {
    m_press.end(touch);
    ScrollView::touchEnded(touch);
}

void CallBackScrollView::touchCancelled(const Touch& touch) {
    m_press.cancel(touch);
    ScrollView::touchCancelled(touch);
}
