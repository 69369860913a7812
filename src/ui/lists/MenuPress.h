// Lends a scroll view's touch to the menu inside it, which never takes touches by itself.
#pragma once

#include "engine/widgets/Menu.h"

class MenuPress {
public:
    explicit MenuPress(engine::Ref<engine::Menu> menu);

    static bool isClick(const engine::Touch& touch) { return touch.distanceFromStart() < kClickDistance; }

    engine::Menu* menu() const { return m_menu; }
    int itemCount() const { return static_cast<int>(m_menu->children().size()); }

    void begin(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    /// Activates the pressed item when the touch was a click.
    void end(const engine::Touch& touch);
    void cancel(const engine::Touch& touch);

private:
    static constexpr float kClickDistance = 20;

    engine::Ref<engine::Menu> m_menu;
};
