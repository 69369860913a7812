// Tells the player of the master score that he has earned, and leads to the shop's exchange.
// Like every popup it closes with close(), and a touch beside it does nothing.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class CGuideMasterLayer : public Popup {
public:
    /// On `parent`, or on the running scene; nothing when the channel has no tutorial.
    static void showGuideMaster(engine::Node* parent);

    CGuideMasterLayer();

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onClickblack() override {}

    engine::Ref<engine::Label> m_masterScore;
    engine::Ref<engine::Label> m_goldCount;
};
