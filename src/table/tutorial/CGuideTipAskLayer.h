// Asks a new player whether to play the tutorial. Either answer lets the main menu's held notices follow, once the
// hint that comes after the answer has been closed.
// Like every popup it closes with close(), and a touch beside it does nothing.
#pragma once

#include "ui/base/Popup.h"

class CGuideTipAskLayer : public Popup {
public:
    /// Set whenever the question is asked for, even when the channel has no tutorial.
    static inline bool m_bGuideAskEver = false;

    /// On `parent`, or on the running scene; nothing when the channel has no tutorial.
    static void showGuideAsk(engine::Node* parent);

    CGuideTipAskLayer();

    void backKeyPressed() override { onSkip(); }

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void onClickblack() override {}

    void onSkip();
    void onStart();
};
