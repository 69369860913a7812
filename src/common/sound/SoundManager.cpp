/*
 * Answers whether an effect may start, from a count that a repeating timer clears and a flag that
 * follows the app's state.
 */
#include "common/sound/SoundManager.h"

#include "common/events/EventManager.h"

namespace {

constexpr int kEffectsPerWindow = 3;
constexpr float kWindowSeconds = 0.3f;
constexpr float kQuietSecondsAfterReturn = 3;

}  // namespace

SoundManager* SoundManager::getInstance() {
    static auto* instance = new SoundManager;
    return instance;
}

SoundManager::SoundManager() {
    m_timers.every("update", kWindowSeconds, [this] { m_started = 0; });
    EventManager::sharedEventManager()->addObserver(this);
}

// Asking does not count; whoever starts an effect reports it with addPlaySound.
bool SoundManager::isCanPlay() const {
    return can_play && m_started < kEffectsPerWindow;
}

void SoundManager::onEventDone(Event id, const EventData&) {
    if (id == Event::EnteredBackground) {
        can_play = false;
        // Without this, a resume left from a brief return could fire in the background and allow
        // effects there.
        m_timers.cancel("resume");
    } else if (id == Event::EnteredForeground) {
        m_timers.after("resume", kQuietSecondsAfterReturn, [this] { can_play = true; });
    }
}
