// A table view that reports the cell a touch began on when the touch ends, even after a drag.
#pragma once

#include "engine/widgets/TableView.h"

class MyTableView : public engine::TableView {
public:
    static engine::Ref<MyTableView> create(Source* source, engine::Size viewSize) {
        const auto table = engine::make<MyTableView>(source, viewSize);
        table->reload();
        return table;
    }

    using TableView::TableView;

    void touchMoved(const engine::Touch& touch) override { ScrollView::touchMoved(touch); }
};
