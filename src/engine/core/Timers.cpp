/*
 * Runs the timers of all owners from one shared schedule. An owner and the schedule hold the same
 * timer through shared pointers, so cancelling just marks it as over and the schedule lets go of
 * it later. start() puts a timer on a waiting list; stepAll() merges that list by priority, steps
 * the timers and then drops the finished ones.
 */
#include "engine/core/Timers.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int kAfterFrameCallbacks = std::numeric_limits<int>::max();
// Frame times do not add up exactly; without this a one-second timer would often fire a frame late.
constexpr double kTolerance = 1e-5;

}  // namespace

struct Timers::Timer {
    std::string name;
    std::function<void(float)> callback;
    int priority = 0;
    float interval = 0;
    int timesLeft = kForever;
    double elapsed = 0;
    bool paused = false;

    bool isOver() const { return timesLeft == 0; }

    void step(float seconds) {
        if (isOver() || paused) return;
        elapsed += seconds;
        if (elapsed + kTolerance < interval) return;
        // Carries the overshoot over, but at most one interval of it, so that a long frame builds
        // up no backlog. With an interval of 1, an elapsed 1.2 leaves 0.2, while 5 leaves 1 and
        // fires again on the next step.
        elapsed = std::min<double>(elapsed - interval, interval);
        // Counted before the call: a callback that cancels its own timer sets this to 0, and a
        // later decrement would make it -1, which is kForever.
        if (timesLeft != kForever) --timesLeft;
        callback(seconds);
    }
};

struct Timers::Schedule {
    std::vector<std::shared_ptr<Timer>> running;
    std::vector<std::shared_ptr<Timer>> started;  // They join at the next step, so that `running` holds still.
    std::uint64_t steps = 0;

    static Schedule& instance() {
        static auto* schedule = new Schedule;
        return *schedule;
    }
};

void Timers::everyFrame(std::string_view name, std::function<void(float)> callback, int priority) {
    start({std::string(name), std::move(callback), priority});
}

void Timers::every(std::string_view name, float seconds, std::function<void()> callback, int times) {
    start({std::string(name), [callback = std::move(callback)](float) { callback(); }, kAfterFrameCallbacks, seconds,
           times});
}

void Timers::after(std::string_view name, float seconds, std::function<void()> callback) {
    every(name, seconds, std::move(callback), 1);
}

void Timers::start(Timer timer) {
    if (!timer.name.empty()) cancel(timer.name);
    // A timer that is over and that the schedule has let go of takes the new one, so that a timer started over and
    // over, as a node's clock for its actions is, allocates nothing.
    const auto isFree = [](const auto& earlier) { return earlier->isOver() && earlier.use_count() == 1; };
    // A timer whose callback is running is still held by the schedule, so it is not reused and its
    // callback is not overwritten in mid-call.
    const auto free = std::ranges::find_if(m_timers, isFree);
    // This copy keeps the timer alive through the erase below.
    std::shared_ptr<Timer> kept = free == m_timers.end() ? nullptr : *free;
    std::erase_if(m_timers, [](const auto& earlier) { return earlier->isOver(); });
    timer.paused = m_paused;
    if (kept) {
        *kept = std::move(timer);
    } else {
        kept = std::make_shared<Timer>(std::move(timer));
    }
    m_timers.push_back(std::move(kept));
    Schedule::instance().started.push_back(m_timers.back());
}

void Timers::cancel(std::string_view name) {
    for (const auto& timer : m_timers) {
        if (timer->name == name) timer->timesLeft = 0;
    }
}

void Timers::cancelAll() {
    // Marked before the list is cleared, since the schedule may still hold these timers and would
    // go on running them.
    for (const auto& timer : m_timers) timer->timesLeft = 0;
    m_timers.clear();
}

bool Timers::isScheduled(std::string_view name) const {
    return std::ranges::any_of(m_timers, [&](const auto& timer) { return !timer->isOver() && timer->name == name; });
}

void Timers::setPaused(bool paused) {
    m_paused = paused;
    for (const auto& timer : m_timers) timer->paused = paused;
}

std::uint64_t Timers::steps() {
    return Schedule::instance().steps;
}

void Timers::stepAll(float seconds) {
    auto& [running, started, steps] = Schedule::instance();
    ++steps;
    for (auto& timer : started) {
        // Goes in behind timers of equal priority, so those run in the order they were started.
        running.insert(std::ranges::upper_bound(running, timer->priority, {}, &Timer::priority), timer);
    }
    // Emptied before any callback runs, because timers started by callbacks gather here for the
    // next step.
    started.clear();

    for (const auto& timer : running) timer->step(seconds);

    for (const auto& timer : running) {
        // The owner may keep a finished timer for reuse, so what its callback captured is released
        // here.
        if (timer->isOver()) timer->callback = nullptr;
    }
    std::erase_if(running, [](const auto& timer) { return timer->isOver(); });
}

}  // namespace engine
