/*
 * Keeps two process-wide totals behind one mutex: constructing raises both, destroying lowers only
 * the count under way, and waitForAll() sleeps until that count reaches zero or the limit passes.
 */
#include "engine/core/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable idle;
    int underWay = 0;
    long long made = 0;
};

Counter& counter() {
    // Never deleted, so that work which ends during static destruction still finds a live mutex.
    static auto* instance = new Counter;
    return *instance;
}

}  // namespace

BackgroundWork::BackgroundWork() {
    const std::lock_guard lock(counter().mutex);
    ++counter().underWay;
    ++counter().made;
}

BackgroundWork::~BackgroundWork() {
    const std::lock_guard lock(counter().mutex);
    if (--counter().underWay == 0) counter().idle.notify_all();
}

bool BackgroundWork::waitForAll(std::chrono::milliseconds limit) {
    std::unique_lock lock(counter().mutex);
    return counter().idle.wait_for(lock, limit, [] { return counter().underWay == 0; });
}

long long BackgroundWork::madeSoFar() {
    const std::lock_guard lock(counter().mutex);
    return counter().made;
}

}  // namespace engine
