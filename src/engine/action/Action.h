// Something that a node does over time. Actions.h makes them.
#pragma once

#include <memory>

namespace engine {

class Node;

class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// Called before the first step, and again for each repetition.
    virtual void start(Node& node) = 0;
    /// Uses up to `seconds` and leaves the rest in it. Returns true once the action has ended.
    virtual bool step(Node& node, float& seconds) = 0;
    /// Keeps a composed action from going on to its next member within the step that is running.
    virtual void stop() {}
    /// Infinite for an action without an end.
    virtual float duration() const = 0;
    /// Shows the state at `share` of the duration; an ease may ask for less than 0 or more than 1.
    virtual bool seek(Node&, float /*share*/) { return false; }
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace engine
