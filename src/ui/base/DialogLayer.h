// A dialog that stays open when others appear. The back key and a touch beside its box both go to onClickblack().
#pragma once

#include "ui/base/Dialog.h"

class DialogLayer : public Dialog {
public:
    /// The side or corner of a bubble that points at something.
    enum class Direction { Center, Right, Left, Top, Bottom, TopRight, BottomRight, TopLeft, BottomLeft };

    void show() override {}
    virtual void setDirection(Direction) {}
    void unRegisterWithTouchDispatcher() { disableTouches(); }

    /// Without a box, every touch counts as beside it and goes on to what lies beneath.
    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { onClickblack(); }

protected:
    using Dialog::Dialog;

    void onClickblack() override {}
};

engine::Point getAnchorPointByDirection(DialogLayer::Direction direction);
