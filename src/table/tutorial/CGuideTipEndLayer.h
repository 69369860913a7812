// Congratulates the player on the finished tutorial and reports it to the server. However it closes, the tutorial
// counts as finished on this client.
// Like every popup it closes with close(), and a touch beside it does nothing.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"

class CGuideTipEndLayer : public Popup {
public:
    /// On `parent`, or on the running scene; nothing when the channel has no tutorial.
    static void showGuideEnd(engine::Node* parent);

    CGuideTipEndLayer();

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void onClickblack() override {}

    void onEnd();

    engine::Ref<engine::Label> m_desc;
    engine::Ref<engine::Button> m_endBtn;
};
