// The base of everything that listens to the event bus. An observer that is destroyed leaves the bus by itself.
#pragma once

#include "common/events/Event.h"
#include "common/events/EventData.h"

class EventObserver {
public:
    virtual void onEventDone(Event id, const EventData& data) = 0;

    /// Lower priorities hear an event first. A change counts from the next registration.
    void setEventPriority(int priority) { event_priority = priority; }
    int getEventPriority() const { return event_priority; }

protected:
    EventObserver() = default;
    EventObserver(const EventObserver&) = delete;
    EventObserver& operator=(const EventObserver&) = delete;
    virtual ~EventObserver();

private:
    int event_priority = 0;
};
