/*
 * Backs new and delete with malloc and free, keeping a per-thread tally of the news.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t t_count = 0;

}  // namespace

std::uint64_t Allocations::count() {
    return t_count;
}

// The array and nothrow forms call these.

void* operator new(std::size_t size) {
    ++t_count;
    // malloc(0) may return null, which would end in bad_alloc, so a zero size asks for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
