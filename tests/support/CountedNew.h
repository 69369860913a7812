// Counts the calls of operator new on each thread, by replacing it. Include it in one source of a test program only;
// the others read the count through AllocationCount.h.
#pragma once

#include <cstdlib>
#include <new>

#include "support/AllocationCount.h"

#ifndef COUNTS_NO_ALLOCATIONS

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++countedNew::allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++countedNew::allocations;
    return std::malloc(size ? size : 1);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
