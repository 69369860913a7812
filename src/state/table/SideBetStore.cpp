/*
 * Stores the jackpot's amount and flag before announcing them, so observers find both updated.
 */
#include "state/table/SideBetStore.h"

#include "common/events/EventManager.h"

void SideBetStore::setBounsInfo(const BounsInfo& jackpot) {
    setBounsAmount(jackpot.amount);
    m_jackpot.flag = jackpot.flag;
    postEvent(Event::JackpotInfo);
}
