// Explains the paged tables, once, to a player who has not seen them. The first touch ends it; those beside its card
// also reach the hall.
#pragma once

#include "ui/base/Popup.h"

class CHallTipLayer : public Popup {
public:
    /// Does nothing once the tip has been seen.
    static void showHallTipLayer(engine::Node* parent);

    CHallTipLayer();

    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { closeMe(); }

private:
    void bind(LayoutBindings& layout) override;
    void closeMe();
};
