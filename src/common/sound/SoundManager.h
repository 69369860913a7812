// Keeps effects from piling up: at most three start in 0.3 s, and none in the background or for 3 s after it.
#pragma once

#include "common/events/EventObserver.h"
#include "engine/core/Timers.h"

class SoundManager : public EventObserver {
public:
    static SoundManager* getInstance();

    bool isCanPlay() const;
    /// Counts an effect that starts now.
    void addPlaySound() { ++m_started; }

    void onEventDone(Event id, const EventData& data) override;

private:
    SoundManager();

    int m_started = 0;
    bool can_play = true;
    engine::Timers m_timers;
};
