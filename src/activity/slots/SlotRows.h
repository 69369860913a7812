// The rows of the slot machine's lists: a line of text (history and rank) and a row of the collect ranking.
#pragma once

#include "engine/nodes/Label.h"
#include "state/slots/Game1Data.h"
#include "ui/base/Screen.h"

class listCell_t : public View {
public:
    listCell_t() { loadLayout("rank_laohuji_cell"); }

    /// Numbered from 1; 0 or less shows no number.
    void setTitle(int number, std::string_view text);
    /// The text that setTitle() makes, before it is cut to the row.
    static std::string rowText(int number, std::string_view text);
    std::string_view title() const { return m_title->text(); }

private:
    void bind(LayoutBindings& layout) override { layout.member("_labeltitle", m_title); }

    engine::Ref<engine::Label> m_title;
};

class rank2Cell_t : public View {
public:
    rank2Cell_t() { loadLayout("rank2_laohuji_cell"); }

    void setInfo(int index, const rank2Info_t& row);

private:
    void bind(LayoutBindings& layout) override {
        layout.member("labelIndex", m_index);
        layout.member("labelName", m_name);
        layout.member("labelMoney", m_money);
        layout.member("labelTime", m_time);
    }

    engine::Ref<engine::Label> m_index;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_money;
    engine::Ref<engine::Label> m_time;
};
