// The second notice of the rankings, which the first opens on cancel: confirming ends the game, closing goes back to
// the first. The texts are the layout's.
#pragma once

#include "ui/base/Popup.h"

class rankNotice2 : public Popup {
public:
    static rankNotice2* show(engine::Node* parent);

    rankNotice2();

    /// Every touch that reaches the notice stops at it.
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
};
