// Records the events that are posted while it lives.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/events/EventManager.h"

class EventRecorder : public EventObserver {
public:
    struct Entry {
        Event id;
        std::int64_t number;
        std::string text;
    };

    EventRecorder() { EventManager::sharedEventManager()->addObserver(this); }

    void onEventDone(Event id, const EventData& data) override {
        ids.push_back(id);
        entries.push_back({id, data.number<std::int64_t>(), std::string(data.text())});
        if (inspect) inspect(id, data);
    }

    long count(Event id) const { return std::ranges::count(ids, id); }

    void clear() {
        ids.clear();
        entries.clear();
    }

    std::vector<Event> ids;
    std::vector<Entry> entries;
    /// Sees each event during its post, while a message or record is still valid.
    std::function<void(Event, const EventData&)> inspect;
};
