// A strip of the gold exchange from an earlier shop: gold for chips, after a question. The exchange itself has no
// request to send.
#pragma once

#include "engine/widgets/TableView.h"

class ExchangePanel : public engine::Node, public engine::TableView::Source {
public:
    ExchangePanel();

    void setVb(bool visible);

    int cellCount(engine::TableView&) override;
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;
    void cellHighlighted(engine::TableView& table, int index, bool highlighted) override;

    /// The card asked about, or -1.
    int selected() const { return m_selected; }

private:
    void OnRefuse() { m_selected = -1; }
    void OnAgree();

    engine::Ref<engine::TableView> m_table;
    int m_selected = -1;
};
