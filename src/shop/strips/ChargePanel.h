// A strip of the packs of chips from an earlier shop, with the year pack while it is unbought. Each card pays for
// itself when it is tapped.
#pragma once

#include "engine/widgets/TableView.h"

class ChargePanel : public engine::Node, public engine::TableView::Source {
public:
    ChargePanel();

    void setVb(bool visible);

    int cellCount(engine::TableView&) override;
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    engine::Ref<engine::TableView> m_table;
};
