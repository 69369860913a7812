// The observer that lives for the whole run, and acts on the results that no screen owns.
#pragma once

#include "common/events/EventObserver.h"

class CGlobalEvent final : public EventObserver {
public:
    static CGlobalEvent* sharedGlobalEvent();

    void onEventDone(Event id, const EventData& data) override;

private:
    CGlobalEvent();
};
