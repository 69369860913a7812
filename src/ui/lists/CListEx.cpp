#include "ui/lists/CListEx.h"

#include "engine/core/Log.h"

using namespace engine;

CListEx::CListEx(Size viewSize, Fill fill, Touched touched)
    : m_table(make<TableView>(static_cast<Source*>(this), viewSize, TableView::Direction::Horizontal)),
      m_fill(std::move(fill)),
      m_touched(std::move(touched)) {
    setSize(viewSize);
    addChild(m_table);
}

void CListEx::setData(int count, Size cellSize) {
    m_count = count;
    m_cellSize = cellSize;
    m_table->reload();
}

Ref<Node> CListEx::cellAt(TableView& table, int index) {
    Ref<Node> cell = table.spareCell<Node>();
    if (m_fill) m_fill(cell, index);
    return cell;
}

void CListEx::cellTouched(TableView&, int index) {
    log::debug("cell touched at index: {}", index);
    if (m_touched) m_touched(index);
}
