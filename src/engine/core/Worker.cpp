/*
 * Jobs wait in m_jobs, run one at a time on a thread that the first post() starts, and leave their
 * results in m_results, which deliver() empties once a frame. m_mutex guards both queues but is
 * released while a job or a result runs, so either may call post().
 */
#include "engine/core/Worker.h"

namespace engine {
namespace {

std::vector<Worker*>& allWorkers() {
    static auto* workers = new std::vector<Worker*>;
    return *workers;
}

}  // namespace

Worker::Worker() {
    allWorkers().push_back(this);
    m_timers.everyFrame("deliver", [this](float) { deliver(); });
}

Worker::~Worker() {
    stop();
    std::erase(allWorkers(), this);
}

void Worker::post(Job job) {
    const std::lock_guard lock(m_mutex);
    if (m_stopping) return;
    m_jobs.push_back({std::move(job)});
    if (!m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
    m_wake.notify_one();
}

void Worker::stopAll() {
    for (Worker* worker : allWorkers()) worker->stop();
}

void Worker::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        // The entry stays at the front while its job runs, so its BackgroundWork lasts until the
        // result is queued.
        Job job = std::move(m_jobs.front().job);
        lock.unlock();
        Result result = job();
        // What the job holds, a picture to write for one, goes before its work counts as done.
        job = nullptr;
        lock.lock();
        if (result) m_results.push_back(std::move(result));
        m_jobs.pop_front();
    }
}

void Worker::deliver() {
    std::vector<Result> results;
    {
        const std::lock_guard lock(m_mutex);
        // Swapped out so that results run unlocked; one that called post() would otherwise
        // deadlock.
        results.swap(m_results);
    }
    for (const Result& result : results) result();
}

void Worker::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
    m_jobs.clear();
}

}  // namespace engine
