// A popup of explanatory text. A tap anywhere removes it; a drag scrolls a long text.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/base/Screen.h"

struct GameActivityProperty;

class generalTips : public Screen {
public:
    static generalTips* show(engine::Node* parent) { return parent->add<generalTips>(); }

    generalTips();

    void showActivityRule(const GameActivityProperty& activity);
    void showMasterIntro();

    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch&) override { removeFromParent(); }
    void backKeyPressed() override { removeFromParent(); }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::ScrollView> m_container;
};
