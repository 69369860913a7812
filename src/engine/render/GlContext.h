// What the engine knows of the graphics context that its host has made current on the game thread.
#pragma once

#include <functional>

namespace engine {

class GlContext {
public:
    /// For a host that makes its context only once something is drawn: `open` runs before the next GL call.
    static void openOnDemand(std::function<void()> open);
    /// Call before a run of GL calls.
    static void require();

    /// Every GL object died with the context. Their owners make them again when they see the new generation.
    static void markLost();
    /// Never 0.
    static int generation();
};

}  // namespace engine
