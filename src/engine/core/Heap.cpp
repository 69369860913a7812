#include "engine/core/Heap.h"

#include <malloc.h>

namespace engine {

void Heap::handLargeBlocksBack() {
#ifdef M_MMAP_THRESHOLD
    // A fixed threshold also stops the allocator from raising it after each large block is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace engine
