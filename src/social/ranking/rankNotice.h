// The first notice of the rankings: confirming closes it and remembers so; cancelling opens the second notice above
// it. The texts are the layout's.
#pragma once

#include "ui/base/Popup.h"

class rankNotice : public Popup {
public:
    static rankNotice* show(engine::Node* parent);

    rankNotice();

    /// Every touch that reaches the notice stops at it.
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
};
