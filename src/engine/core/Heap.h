// How the process's heap is set up for a game whose largest blocks are pictures.
#pragma once

namespace engine {

class Heap {
public:
    /// Blocks of this size or more are mapped from the system one by one and go back to it when freed.
    static constexpr int kLargeBlockBytes = 1 << 20;

    /// Call once at launch. A decoded sheet is freed as soon as GL has its pixels; left in the heap's pools, the hole
    /// would stay resident, since neither the smaller blocks that follow nor a software GL's copies fill it.
    static void handLargeBlocksBack();
};

}  // namespace engine
