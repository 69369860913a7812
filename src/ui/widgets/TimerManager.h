// Counts seconds down for each of several platform users.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Timers.h"

class TimerManager {
public:
    using TimesUp = std::function<void(const std::string& userId)>;

    static TimerManager* shareTimerManager();

    /// `timesUp` replaces the callback of all users.
    void addTimeNode(TimesUp timesUp, const std::string& userId, int seconds);
    bool hasData(const std::string& userId) const { return m_secondsLeft.contains(userId); }

private:
    void tick();

    std::map<std::string, int> m_secondsLeft;
    TimesUp m_timesUp;
    engine::Timers m_timers;
};
