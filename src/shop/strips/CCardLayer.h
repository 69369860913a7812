// A strip of the jewel packs and, while it is unbought, the first-charge pack, from an earlier shop. Each card pays
// for itself by the channel's route when it is tapped, so the strip keeps no product of its own.
#pragma once

#include "engine/widgets/TableView.h"

class CCardLayer : public engine::Node, public engine::TableView::Source {
public:
    /// 6, or 7 while the first-charge pack is unbought.
    static int CELLNUM;

    CCardLayer();

    void setVb(bool visible);

    int cellCount(engine::TableView&) override { return CELLNUM; }
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellHighlighted(engine::TableView& table, int index, bool highlighted) override;

private:
    engine::Ref<engine::TableView> m_table;
};
