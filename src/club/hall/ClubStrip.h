// The hall's strip of club cards. The finger drags it, and where the finger lets go the hall takes the swipe over to
// turn exactly one page, instead of the strip coasting on by itself.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

class ClubStrip : public engine::ScrollView {
public:
    explicit ClubStrip(engine::Size viewSize, engine::Ref<engine::Node> container);

    /// Hears the swipe's length along the strip, negative to the left, once the finger that dragged it lets go.
    std::function<void(float dx)> onSwiped;

    void touchEnded(const engine::Touch& touch) override;
};
