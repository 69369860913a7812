// One finger on the screen, and how a node asks for touches.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Its points are in window coordinates, design units.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
    float distanceFromStart() const { return (location - start).length(); }
};

/// The priority of buttons, menus and scroll views.
inline constexpr int kControlPriority = -128;

struct TouchOptions {
    /// Lower priorities are asked first; among equals, the node that is drawn on top.
    int priority = kControlPriority;
    /// A touch that the node claims goes no further.
    bool swallows = true;
    /// The node is asked even when a descendant has swallowed the touch, as a scroll view needs.
    bool watchesChildren = false;
    /// The node gets touchesChanged() with all touches that nobody swallowed, in place of the calls for single ones.
    bool inSets = false;
};

}  // namespace engine
