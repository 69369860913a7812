/*
 * Unregisters on destruction, which also blanks the observer in the posts still running.
 */
#include "common/events/EventObserver.h"

#include "common/events/EventManager.h"

EventObserver::~EventObserver() {
    EventManager::sharedEventManager()->removeObserver(this);
}
