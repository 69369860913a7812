// Reports taps on a card or a row. Unlike a button it takes no drag and no pair of fingers for a tap.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class TapArea : public engine::Node {
public:
    TapArea(engine::Size size, std::function<void()> onTap);

    /// Hears when a finger comes down on the area and when it goes.
    std::function<void(bool pressed)> onPressed;

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch&) override { release(); }

private:
    void exited() override { release(); }
    /// False when the area was not pressed.
    bool release();

    /// One area is pressed at a time.
    static inline engine::Weak<TapArea> s_pressed;

    std::function<void()> m_onTap;
};
