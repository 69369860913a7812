/*
 * Runs one tick a second for all users and reports each whose count runs out.
 */
#include "ui/widgets/TimerManager.h"

#include <vector>

TimerManager* TimerManager::shareTimerManager() {
    static auto* m_instance = new TimerManager;
    return m_instance;
}

void TimerManager::addTimeNode(TimesUp timesUp, const std::string& userId, int seconds) {
    m_timesUp = std::move(timesUp);
    m_secondsLeft[userId] = seconds;
    if (!m_timers.isScheduled("tick")) m_timers.every("tick", 1, [this] { tick(); });
}

void TimerManager::tick() {
    std::vector<std::string> due;
    for (auto& [userId, seconds] : m_secondsLeft) {
        if (--seconds <= 0) due.push_back(userId);
    }
    for (const std::string& userId : due) {
        m_secondsLeft.erase(userId);
        // The callback may call addTimeNode and replace m_timesUp, so a copy is called. A user
        // added there also keeps the tick alive.
        if (const TimesUp timesUp = m_timesUp) timesUp(userId);
    }
    if (m_secondsLeft.empty()) m_timers.cancelAll();
}
