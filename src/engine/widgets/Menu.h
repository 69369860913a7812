// Holds menu items as its children and follows a finger across them; the one it is lifted from is activated.
#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Node {
public:
    Menu() { enableTouches(); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }
    /// Puts the items in a row centred on the menu's origin.
    void arrangeInRow(float gap);

    bool touchBegan(const Touch& touch) override;
    /// As its enabled items aim.
    Aim aimAt(Point world) const override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void exited() override { release(); }
    MenuItem* pressedItem() const { return m_pressed; }

private:
    /// The topmost visible and enabled item there.
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);
    void release();

    Weak<MenuItem> m_pressed;
    bool m_enabled = true;
    bool m_tracking = false;
};

}  // namespace engine
