// A horizontal list of equal cells that two callbacks fill and answer for.
#pragma once

#include "engine/widgets/TableView.h"

class CListEx : public engine::Node, private engine::TableView::Source {
public:
    /// `cell` is one to reuse or null; the callback fills it or puts a new one there.
    using Fill = std::function<void(engine::Ref<engine::Node>& cell, int index)>;
    using Touched = std::function<void(int index)>;

    static engine::Ref<CListEx> create(engine::Size viewSize, Fill fill, Touched touched) {
        return engine::make<CListEx>(viewSize, std::move(fill), std::move(touched));
    }

    CListEx(engine::Size viewSize, Fill fill, Touched touched);

    void setData(int count, engine::Size cellSize);

private:
    int cellCount(engine::TableView&) override { return m_count; }
    engine::Size cellSize(engine::TableView&, int) override { return m_cellSize; }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;

    engine::Ref<engine::TableView> m_table;
    int m_count = 0;
    engine::Size m_cellSize{70, 70};
    Fill m_fill;
    Touched m_touched;
};
