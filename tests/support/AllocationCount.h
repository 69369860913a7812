// What CountedNew.h counts, for the other sources of a test program whose one source includes that header.
#pragma once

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
