/*
 * Records purchases and holds the exchange catalogue, which is read from XML and stored item by
 * item through addExchange, so a repeated id replaces the earlier item. Ending the session resets
 * only the first-year flag and the diamond awards; the first-pack flag, the catalogue and the
 * balance stay.
 */
#include "state/features/ShopStore.h"

#include "common/config/AppConfig.h"
#include "common/events/EventManager.h"
#include "state/Records.h"
#include "state/config/ConfigFile.h"

namespace {

constexpr std::size_t kPictureNameBytes = 255;
constexpr std::size_t kDescriptionBytes = 511;

}  // namespace

void ShopStore::setBuyFirstPack(bool bought) {
    m_firstPackBought = bought;
    // Posted after the flag is stored, so a handler that reads it sees the new value. Setting true
    // again posts again.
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

void ShopStore::readExchangeCatalogue(std::string_view xml) {
    for (const engine::XmlElement& item : ConfigFile::kExchange.parse(xml).children("item")) {
        // These fields are one byte wide, so the file's values have to lie between 0 and 255.
        const auto byte = [&](const char* attribute) { return static_cast<std::uint8_t>(item.number(attribute)); };
        addExchange({.exchangeid = byte("exchangeid"),
                     .consumetype = ExChangeItemInfo::Price{byte("consumetype")},
                     .consumenum = item.number<std::int64_t>("consumenum"),
                     .img = fittedText(item, "img", kPictureNameBytes),
                     .text = fittedText(item, "text", kDescriptionBytes),
                     .rewardtype = byte("rewardtype"),
                     .gamerInfoType = ExChangeItemInfo::ContactForm{byte("gamerInfoType")},
                     .expire = item.number<std::uint32_t>("expire")});
    }
}

void ShopStore::putPhoneCreditFirst() {
    const auto found = std::ranges::find(m_exchangeItems, ExChangeItemInfo::ContactForm::PhoneCredit,
                                         &ExChangeItemInfo::gamerInfoType);
    // Rotating, unlike swapping, keeps the order of the items passed over: A, B, P, C becomes P,
    // A, B, C. Without a phone-credit item nothing moves.
    if (found != m_exchangeItems.end()) std::rotate(m_exchangeItems.begin(), found, found + 1);
}

void ShopStore::setExchangeItemInfo(const Proto::stExchangeItems& items) {
    m_charmItemExpiry = {items.expiry[0], items.expiry[1], items.expiry[2]};
}

void ShopStore::clearShopSession() {
    m_firstYearBought = false;
    m_diamondAwards.reset();
}
