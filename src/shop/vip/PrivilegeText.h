// What the three read-only privilege panels share: they close, without an animation, on a touch beside their frame.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace PrivilegeText {

/// Whether the touch lies beyond the frame's box in the window, grown by `margin` on every side.
inline bool isBeside(const engine::Node& frame, const engine::Touch& touch, float margin) {
    const engine::Rect box = frame.worldBox();
    const engine::Rect grown{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    return !grown.contains(touch.location);
}

}  // namespace PrivilegeText
