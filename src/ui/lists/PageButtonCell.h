// The row of a room list that turns to the previous or the next page. Only the first has a line beneath it.
#pragma once

#include "common/text/Encoding.h"
#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class PageButtonCell : public View {
public:
    static engine::Ref<PageButtonCell> create() { return engine::make<PageButtonCell>(); }
    static float getCellHeight() { return 90; }

    PageButtonCell() { loadLayout("rankpagecell1"); }

    void setData(int index, std::string_view title) {
        setVisible(true);
        m_downLine->setVisible(index == 0);
        m_title->setText(Utilities::eitherToUTF8(title));
    }

private:
    void bind(LayoutBindings& layout) override {
        layout.member("txt", m_title);
        layout.member("downLine", m_downLine);
    }

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Node> m_downLine;
};
