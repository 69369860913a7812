// A title row of the rank, mail and friend pages. All but the first have a line.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class RankPageCell : public View {
public:
    static engine::Ref<RankPageCell> create() { return engine::make<RankPageCell>(); }
    static float getCellHeight() { return 90; }

    RankPageCell() { loadLayout("rankpagecell"); }

    void setData(int index, std::string_view title) {
        setVisible(true);
        m_line->setVisible(index != 0);
        m_title->setText(title);
    }

private:
    void bind(LayoutBindings& layout) override {
        layout.member("txt", m_title);
        layout.member("m_line", m_line);
    }

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Node> m_line;
};
