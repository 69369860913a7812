// Hands the host's touches and keys to the nodes on stage.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class InputDispatcher {
public:
    struct Finger {
        int id = 0;
        Point location;  ///< Design units.
    };

    void touches(TouchPhase phase, std::span<const Finger> fingers);
    void touch(TouchPhase phase, Point location, int id = 0);
    void backKey();
    void menuKey();

    /// Cancels the touch for every other node that has claimed it, as when a press turns into a drag.
    void takeOver(const Touch& touch, const Node* owner);

    /// The nodes that show, in drawing order.
    static std::vector<Ref<Node>> showingNodes();

private:
    struct Tracked {
        Touch touch;
        std::vector<Weak<Node>> claimants;
        bool swallowed = false;
    };

    Tracked* tracked(int id);
    Tracked begin(const Finger& finger);
    Tracked proceed(TouchPhase phase, const Finger& finger);

    std::vector<Tracked> m_tracked;
};

}  // namespace engine
