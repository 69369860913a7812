// Lays its nodes out in a column or a grid, first on top. It is meant to be the container of a scroll view.
#pragma once

#include "engine/scene/Node.h"

class ListContainer : public engine::Node {
public:
    static constexpr int kNoLimit = -1;

    static engine::Ref<ListContainer> create() { return engine::make<ListContainer>(); }

    /// Appends without laying out; a full list first drops its first node.
    void addNode(engine::Ref<engine::Node> node);
    void clear();
    void updateList(int columns);

    // These lay the list out in one column.

    void addTopNode(engine::Ref<engine::Node> node);
    /// Behind the first node when `after` is null. Where there is no such place, the node is a child but not listed.
    void insertAfter(engine::Ref<engine::Node> node, engine::Node* after);
    void removeNode(engine::Node* node);
    void removeNodeByTag(int tag);

    /// The last listed node at that point of the window, or null.
    engine::Node* clickOn(engine::Point world) const;
    /// -1 for a node that is not listed.
    int indexOfNode(const engine::Node* node) const;
    void setNodesPx(float dx);

    float m_fMinHeight = 0;
    int m_nMaxCount = kNoLimit;
    std::vector<engine::Ref<engine::Node>> m_nodeVec;

private:
    void layOutColumn();
    void layOutGrid(int columns);
};
