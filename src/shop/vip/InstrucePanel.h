// What the master levels are and how the master score is won, as the level table describes them.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class InstrucePanel : public Popup {
public:
    static void show(engine::Node* parent);

    InstrucePanel();

    void entered() override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Node> m_bg;
};
