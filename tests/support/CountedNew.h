// Counts the calls of operator new on each thread, by replacing it. Include it in one source of a test program only.
#pragma once

#include <cstdlib>
#include <new>

// ThreadSanitizer brings an operator new of its own, which a program may not replace.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define COUNTS_NO_ALLOCATIONS
#endif
#endif

namespace countedNew {

/// Made by the calling thread so far.
inline thread_local long allocations = 0;

}  // namespace countedNew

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
