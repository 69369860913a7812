// A drag menu that glides on after a swipe.
#pragma once

#include "ui/lists/DragMenu.h"

class InertanceDragMenu : public DragMenu {
public:
    static engine::Ref<InertanceDragMenu> create(engine::Size viewSize, engine::Ref<engine::Menu> menu) {
        return engine::make<InertanceDragMenu>(viewSize, std::move(menu));
    }

    using DragMenu::DragMenu;

private:
    static constexpr float kGlideSeconds = 0.3f;

    void swiped(engine::Point ahead) override {
        const engine::Point target{direction() == Direction::Horizontal ? ahead.x : offset().x,
                                   direction() == Direction::Vertical ? ahead.y : offset().y};
        setOffset(clamped(target), kGlideSeconds);
    }
};
