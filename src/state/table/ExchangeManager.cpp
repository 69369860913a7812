#include "state/table/ExchangeManager.h"

#include "common/events/EventManager.h"
#include "state/DataManager.h"

ExchangeManager* ExchangeManager::getIntance() {
    static auto* instance = new ExchangeManager;
    return instance;
}

ExchangeManager::ExchangeManager() {
    EventManager::sharedEventManager()->addObserver(this);
}

void ExchangeManager::onEventDone(Event id, const EventData&) {
    if (id == Event::PlayerStoodUp || id == Event::PlayerSatDown || id == Event::TableInfoReceived) check();
}

void ExchangeManager::check() {
    const auto changes = [](bool& flag, bool (PlayerData::*owns)() const) {
        const bool isOwned = std::ranges::any_of(clientState().getPlayerList(), owns);
        return std::exchange(flag, isOwned) != isOwned;
    };
    if (changes(m_hasTableSkin, &PlayerData::isExistExchangeTable)) postEvent(Event::ExchangedTableChanged);
    if (changes(m_hasCardBack, &PlayerData::isExistExchangeCardBack)) {
        postEvent(Event::ExchangedCardBackChanged, m_hasCardBack);
    }
}
