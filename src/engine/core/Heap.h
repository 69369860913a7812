// How the process's heap is set up for a game whose largest blocks are pictures.
#pragma once

namespace engine {

class Heap {
public:
    /// Blocks of this size or more come from the system on their own and go back to it when freed.
    static constexpr int kLargeBlockBytes = 1 << 20;

    /// Call once at launch. A decoded sheet is freed once GL has its pixels; in the heap's pool the hole it left stays
    /// resident, since a software GL's copies and the next pictures rarely fill it.
    static void handLargeBlocksBack();
};

}  // namespace engine
