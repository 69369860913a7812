// Watches whether anyone at the table has an exchanged table skin or card back, which then shows for everyone.
#pragma once

#include "common/events/EventObserver.h"

class ExchangeManager final : public EventObserver {
public:
    static ExchangeManager* getIntance();
    /// The next getIntance() starts afresh.
    static void destory();

    bool isTableExist() const { return m_hasTableSkin; }
    bool isCardExist() const { return m_hasCardBack; }
    /// As of the last refreshExchangeCoinBussiness(); the table's events do not update it.
    bool isCoinBusiness() const { return m_hasCoinMerchant; }

    /// Each looks at the seated players again, and posts nothing.
    void refreshExchangeTable();
    void refreshExchangeCrads();
    void refreshExchangeCoinBussiness();

    void onEventDone(Event id, const EventData& data) override;

private:
    ExchangeManager();
    /// Posts Event::ExchangedTableChanged and Event::ExchangedCardBackChanged, each only on a change.
    void check();

    static inline ExchangeManager* INSTANCE = nullptr;

    bool m_hasTableSkin = false;
    bool m_hasCardBack = false;
    bool m_hasCoinMerchant = false;
};
