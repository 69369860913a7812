// Watches whether anyone at the table has an exchanged table skin or card back, which then shows for everyone.
#pragma once

#include "common/events/EventObserver.h"

class ExchangeManager : public EventObserver {
public:
    static ExchangeManager* getIntance();

    bool isTableExist() const { return m_hasTableSkin; }
    bool isCardExist() const { return m_hasCardBack; }

    void onEventDone(Event id, const EventData& data) override;

private:
    ExchangeManager();
    /// Posts Event::ExchangedTableChanged and Event::ExchangedCardBackChanged, each only on a change.
    void check();

    bool m_hasTableSkin = false;
    bool m_hasCardBack = false;
};
