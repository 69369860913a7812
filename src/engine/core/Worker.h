// A background thread that runs jobs in order and hands each result back to the game thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Timers.h"

namespace engine {

class Worker {
public:
    /// Runs on the game thread, in the frame after its job has ended.
    using Result = std::function<void()>;
    /// Runs on the worker's thread, so it must not hold a Ref.
    using Job = std::function<Result()>;

    Worker();
    ~Worker();

    void post(Job job);
    /// A long job should look at this now and then and give up.
    bool isStopping() const { return m_stopping; }

    /// Ends every worker's thread; queued jobs are dropped. A host calls this before the process exits.
    static void stopAll();

private:
    struct Queued {
        Job job;
        BackgroundWork work;
    };

    void run();
    void deliver();
    void stop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Queued> m_jobs;
    std::vector<Result> m_results;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
    Timers m_timers;
};

}  // namespace engine
