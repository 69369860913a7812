// The timed callbacks of one owner, which may be a node or any other object. They end with their owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Starting a timer under a name that is in use replaces the earlier one; an empty name replaces nothing.
/// A callback may start or cancel any timer, and may destroy its owner.
class Timers {
public:
    static constexpr int kForever = -1;

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// `callback` gets the frame time in seconds. Lower priorities run first.
    void everyFrame(std::string_view name, std::function<void(float)> callback, int priority = 0);
    /// Runs at most once a frame, `times` times in all.
    void every(std::string_view name, float seconds, std::function<void()> callback, int times = kForever);
    void after(std::string_view name, float seconds, std::function<void()> callback);

    void cancel(std::string_view name);
    void cancelAll();
    bool isScheduled(std::string_view name) const;
    void setPaused(bool paused);

    /// Runs every timer that is due. The director calls this once a frame, and so may a test without a director.
    static void stepAll(float seconds);
    /// How many times stepAll() has begun. A timer started now first runs in the next one.
    static std::uint64_t steps();

private:
    struct Timer;
    struct Schedule;

    void start(Timer timer);

    std::vector<std::shared_ptr<Timer>> m_timers;
    bool m_paused = false;
};

}  // namespace engine
