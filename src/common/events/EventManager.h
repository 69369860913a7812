// The event bus: a post calls every observer at once, on the game thread.
#pragma once

#include <vector>

#include "common/events/EventObserver.h"

class EventManager {
public:
    static EventManager* sharedEventManager();

    /// Puts the observer behind the others of its priority, also when it is registered already.
    void addObserver(EventObserver* observer);
    void removeObserver(EventObserver* observer);

    /// Calls the observers that were registered when the post began and still are when their turn comes.
    void notifyEventFinished(Event id, const EventData& data = {});

private:
    struct Registration {
        EventObserver* observer;
        int priority;
    };

    std::vector<Registration> m_registrations;  // By priority, then by age.
    std::vector<Registration> m_pending;        // The snapshots of the running posts, innermost last.
};

/// Posts on the shared bus.
inline void postEvent(Event id, const EventData& data = {}) {
    EventManager::sharedEventManager()->notifyEventFinished(id, data);
}
