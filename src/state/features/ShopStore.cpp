#include "state/features/ShopStore.h"

#include "common/config/AppConfig.h"
#include "common/events/EventManager.h"
#include "state/Records.h"

void ShopStore::setBuyFirstPack(bool bought) {
    m_firstPackBought = bought;
    if (bought) postEvent(Event::FirstPurchaseChanged);
}

bool ShopStore::isBuyFirstYear() const {
    return m_firstYearBought || AppConfig::getInstance()->isOn(AppSwitch::Union);
}

void ShopStore::setBuyFirstYear(bool bought) {
    m_firstYearBought = bought;
    if (bought) postEvent(Event::FirstPurchaseChanged);
}

void ShopStore::addExchange(const ExChangeItemInfo& item) {
    records::put(m_exchangeItems, &ExChangeItemInfo::exchangeid, item.exchangeid, item);
}

void ShopStore::setExchangeItemInfo(const Proto::stExchangeItems& items) {
    m_charmItemExpiry = {items.expiry[0], items.expiry[1], items.expiry[2]};
}

void ShopStore::clearShopSession() {
    m_firstYearBought = false;
    m_diamondAwards.reset();
}
