#include "ui/lists/ListContainer.h"

using namespace engine;

namespace {

void placeCorner(Node& node, Point corner) {
    node.setPosition(corner + Point{node.width() * node.anchor().x, node.height() * node.anchor().y});
}

}  // namespace

void ListContainer::addNode(Ref<Node> node) {
    if (!node) return;
    if (m_nMaxCount == std::ssize(m_nodeVec) && !m_nodeVec.empty()) {
        m_nodeVec.front()->removeFromParent();
        m_nodeVec.erase(m_nodeVec.begin());
    }
    m_nodeVec.push_back(node);
    addChild(node);
}

void ListContainer::addTopNode(Ref<Node> node) {
    if (!node) return;
    m_nodeVec.insert(m_nodeVec.begin(), node);
    addChild(node);
    updateList(1);
}

void ListContainer::insertAfter(Ref<Node> node, Node* after) {
    if (!node) return;
    const auto place = after ? std::ranges::find(m_nodeVec, after, &Ref<Node>::get) : m_nodeVec.begin();
    if (place != m_nodeVec.end()) m_nodeVec.insert(place + 1, node);
    addChild(node);
    updateList(1);
}

void ListContainer::removeNode(Node* node) {
    if (!node || node->parent() != this) return;
    node->removeFromParent();
    std::erase(m_nodeVec, node);
    updateList(1);
}

void ListContainer::removeNodeByTag(int tag) {
    const auto found = std::ranges::find(m_nodeVec, tag, &Node::tag);
    if (found != m_nodeVec.end()) removeNode(*found);
}

void ListContainer::clear() {
    m_nodeVec.clear();
    removeAllChildren();
    setSize({0, std::max(0.f, m_fMinHeight)});
}

void ListContainer::updateList(int columns) {
    if (columns < 2) return layOutColumn();
    layOutGrid(columns);
}

void ListContainer::layOutColumn() {
    Size whole;
    for (const Ref<Node>& node : m_nodeVec)
        whole = {std::max(whole.width, node->width()), whole.height + node->height()};
    setSize({whole.width, std::max(m_fMinHeight, whole.height)});

    float y = height();
    int zOrder = 0;
    for (const Ref<Node>& node : m_nodeVec) {
        y -= node->height();
        placeCorner(*node, {0, y});
        node->setZOrder(++zOrder);
    }
}

void ListContainer::layOutGrid(int columns) {
    if (m_nodeVec.empty()) return setSize({});
    const int count = static_cast<int>(m_nodeVec.size());
    const Size cell = m_nodeVec.front()->size();
    setSize({cell.width * columns, cell.height * ((count + columns - 1) / columns)});

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        placeCorner(*m_nodeVec[i],
                    {std::trunc(i % columns * cell.width), std::trunc(height() - (row + 1) * cell.height)});
        m_nodeVec[i]->setZOrder(count - i);
    }
}

Node* ListContainer::clickOn(Point world) const {
    if (!containsWorldPoint(world)) return nullptr;
    const auto found = std::find_if(m_nodeVec.rbegin(), m_nodeVec.rend(),
                                    [point = toLocal(world)](Node* node) { return node->box().contains(point); });
    return found == m_nodeVec.rend() ? nullptr : found->get();
}

int ListContainer::indexOfNode(const Node* node) const {
    const auto found = std::ranges::find(m_nodeVec, node, &Ref<Node>::get);
    return found == m_nodeVec.end() ? -1 : static_cast<int>(found - m_nodeVec.begin());
}

void ListContainer::setNodesPx(float dx) {
    for (const Ref<Node>& node : m_nodeVec) node->setX(node->position().x + dx);
}
