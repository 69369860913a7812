// Tells a player who skipped or left the tutorial where to find it again. Its button lets the main menu's held notices
// out; the back key only closes it.
// Like every popup it closes with close(), and a touch beside it does nothing.
#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/base/Popup.h"

class CGuideTipLayer : public Popup {
public:
    /// Set as the tutorial ends; the main menu reads and clears them.
    static inline bool m_bGuideComplete = false;
    static inline bool m_bGuideLeave = false;

    /// On `parent`, or on the running scene; nothing when the channel has no tutorial.
    static void showGuideTip(engine::Node* parent);

    CGuideTipLayer();

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onClickblack() override {}

    void onClose();

    engine::Ref<engine::Sprite> m_selfHead;
    engine::Ref<engine::Node> m_activityNode;
    engine::Ref<engine::Node> m_activitySprite;
};
