// What the four lists of the club page share: a table of rows 100 high that fills the tab, shown and touched only
// while its tab is open, and for most of them one selected row.
#pragma once

#include "engine/widgets/TableView.h"

class ClubTable : public engine::Node, public engine::TableView::Source {
public:
    static constexpr engine::Size kRowSize{929, 100};

    /// Hidden until its tab opens.
    explicit ClubTable(engine::Size size, bool selectable = true);

    /// Shows the table and lets it take touches, or neither.
    void setShown(bool shown);
    void setTouchState(bool enabled);
    /// -1 for none.
    int selectedIndex() const { return m_selected; }
    int touchedIndex() const { return m_touched; }

    engine::Size cellSize(engine::TableView&, int) override { return kRowSize; }
    void cellTouched(engine::TableView& table, int index) override;

protected:
    /// Forgets the selection and asks for the rows anew.
    void reloadRows();
    engine::TableView& table() const { return *m_table; }
    /// Names the row so that it can be found, and highlights it when it is the touched one.
    void prepareRow(engine::Node& row, int index);
    virtual void setRowSelected(engine::Node& row, bool selected) = 0;

private:
    engine::Ref<engine::TableView> m_table;
    bool m_selectable;
    int m_touched = -1;
    int m_selected = -1;
};
