// A scroll view whose content follows the finger from the first move, without inertia.
#pragma once

#include "engine/widgets/ScrollView.h"

class MyScrollview : public engine::ScrollView {
public:
    static engine::Ref<MyScrollview> create(engine::Size viewSize, engine::Ref<engine::Node> container) {
        return engine::make<MyScrollview>(viewSize, std::move(container));
    }

    using ScrollView::ScrollView;

    engine::Rect getViewRect() const { return worldBox(); }

    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override { MyScrollview::touchCancelled(touch); }
};
