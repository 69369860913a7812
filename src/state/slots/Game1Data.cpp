/*
 * Keeps one store for the slot machine, made at first use and never deleted, so that it goes on
 * observing events; its numbers start at zero and return there at each platform logout.
 */
#include "state/slots/Game1Data.h"

#include "common/events/EventManager.h"

Game1Data* Game1Data::getInstance() {
    static auto* instance = new Game1Data;
    return instance;
}

Game1Data::Game1Data() {
    EventManager::sharedEventManager()->addObserver(this);
    reset();
}

void Game1Data::reset() {
    poolRequestTime = historyRequestTime = rankRequestTime = 0;
    poolTotal = 0;
    stamina = maxStamina = 0;
    defaultBet = minBet = betStep = maxBet = 0;
}

void Game1Data::onEventDone(Event id, const EventData&) {
    if (id == Event::PlatformLoggedOut) reset();
}
