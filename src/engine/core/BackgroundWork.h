// Counts the work under way on other threads, so that a driven run can wait for it before game time moves on.
#pragma once

#include <chrono>
#include <utility>

namespace engine {

/// One piece of work. Make it when the work is queued and let it die once its result is ready for the game thread.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) { return *this; }
    ~BackgroundWork();

    /// Returns false when some work is still under way after `limit` of real time.
    static bool waitForAll(std::chrono::milliseconds limit);
    /// How many pieces of work were ever made, so that a measurement can tell work that began and ended unseen.
    static long long madeSoFar();
};

}  // namespace engine
