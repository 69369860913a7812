/*
 * Keeps the observers in calling order and hands each post to a snapshot of them, so that a
 * handler may register, remove or destroy observers, or post again, while a post runs.
 */
#include "common/events/EventManager.h"

#include <algorithm>

EventManager* EventManager::sharedEventManager() {
    static auto* instance = new EventManager;
    return instance;
}

void EventManager::addObserver(EventObserver* observer) {
    const int priority = observer->getEventPriority();
    std::erase_if(m_registrations, [&](const Registration& entry) { return entry.observer == observer; });
    // The priority is copied, so a later change on the observer cannot break the order that the
    // search relies on.
    m_registrations.insert(std::ranges::upper_bound(m_registrations, priority, {}, &Registration::priority),
                           {observer, priority});
}

void EventManager::removeObserver(EventObserver* observer) {
    std::erase_if(m_registrations, [&](const Registration& entry) { return entry.observer == observer; });
    // Blanks it in the running snapshots too, or a post could call an observer that is already
    // destroyed.
    for (Registration& pending : m_pending) {
        if (pending.observer == observer) pending.observer = nullptr;
    }
}

void EventManager::notifyEventFinished(Event id, const EventData& data) {
    const std::size_t first = m_pending.size();
    m_pending.insert(m_pending.end(), m_registrations.begin(), m_registrations.end());
    // Goes by index, as a nested post appends to m_pending and may move its storage.
    for (std::size_t i = first, end = m_pending.size(); i < end; ++i) {
        if (EventObserver* observer = m_pending[i].observer) observer->onEventDone(id, data);
    }
    m_pending.resize(first);
}
