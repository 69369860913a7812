// A menu that the finger drags; a short touch still presses the item under it. The menu's size is the content's.
#pragma once

#include "ui/lists/MenuPress.h"
#include "ui/lists/MyScrollview.h"

class DragMenu : public MyScrollview {
public:
    static engine::Ref<DragMenu> create(engine::Size viewSize, engine::Ref<engine::Menu> menu) {
        return engine::make<DragMenu>(viewSize, std::move(menu));
    }

    /// Horizontal at first.
    DragMenu(engine::Size viewSize, engine::Ref<engine::Menu> menu);

    engine::Menu* menu() const { return m_press.menu(); }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    /// The finger has left after moving the content. `ahead` is where its speed would carry the content.
    virtual void swiped(engine::Point ahead);

private:
    MenuPress m_press;
    double m_touchStartSeconds = 0;
    bool m_moved = false;
};
