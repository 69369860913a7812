// The older private-chat panel: rows of messages that hang from its top and scroll, the newest in view.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "social/chat/CDialog.h"

class CDialogPanelView : public engine::Node {
public:
    explicit CDialogPanelView(engine::Point position);

    void appendATxt(std::string_view headUrl, std::string_view text, int kind);
    void clearText();
    void setScrollViewSize(float width, float height);

    float totalHeight() const { return m_total; }
    int rows() const { return m_rows; }
    engine::ScrollView& view() const { return *m_view; }

private:
    engine::Size m_size{593, 328};
    float m_total = 0;
    int m_rows = 0;
    engine::Ref<engine::ScrollView> m_view;
    engine::Ref<engine::Node> m_inner;
};
