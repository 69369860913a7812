/*
 * Keeps flags about the seated players' exchanged items, worked out again from the player list
 * whenever someone sits down or stands up or the table's information arrives. Each refresh
 * overwrites its flag, and check() compares old and new to decide what to post.
 */
#include "state/table/ExchangeManager.h"

#include "common/events/EventManager.h"
#include "state/DataManager.h"

namespace {

bool anyoneSeated(bool (PlayerData::*owns)() const) {
    return std::ranges::any_of(clientState().getPlayerList(), owns);
}

}  // namespace

ExchangeManager* ExchangeManager::getIntance() {
    if (!INSTANCE) INSTANCE = new ExchangeManager;
    return INSTANCE;
}

void ExchangeManager::destory() {
    // INSTANCE is already null while the destructor runs, so no pointer to the dying object stays
    // behind; without an instance this deletes null, which does nothing.
    delete std::exchange(INSTANCE, nullptr);
}

ExchangeManager::ExchangeManager() {
    EventManager::sharedEventManager()->addObserver(this);
}

void ExchangeManager::onEventDone(Event id, const EventData&) {
    if (id == Event::PlayerStoodUp || id == Event::PlayerSatDown || id == Event::TableInfoReceived) check();
}

void ExchangeManager::refreshExchangeTable() {
    m_hasTableSkin = anyoneSeated(&PlayerData::isExistExchangeTable);
}

void ExchangeManager::refreshExchangeCrads() {
    m_hasCardBack = anyoneSeated(&PlayerData::isExistExchangeCardBack);
}

void ExchangeManager::refreshExchangeCoinBussiness() {
    m_hasCoinMerchant = anyoneSeated(&PlayerData::isExistExchangeCoinBussiness);
}

void ExchangeManager::check() {
    // The old value has to be taken first, since the refresh overwrites the member that it is
    // compared with.
    const bool hadTableSkin = m_hasTableSkin;
    refreshExchangeTable();
    if (m_hasTableSkin != hadTableSkin) postEvent(Event::ExchangedTableChanged);

    const bool hadCardBack = m_hasCardBack;
    refreshExchangeCrads();
    if (m_hasCardBack != hadCardBack) postEvent(Event::ExchangedCardBackChanged, m_hasCardBack);
}
