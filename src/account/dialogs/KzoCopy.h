// Shows the game's own id and copies it for the player.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class KzoCopy : public Popup {
public:
    /// On the running scene when there is no parent.
    static void show(engine::Node* parent);

    KzoCopy();

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onClickblack() override { removeFromParent(); }

    engine::Ref<engine::Label> m_text;
};
