// What the player has bought, banked and exchanged, and the catalogue of the exchange.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/Props.h"
#include "proto/Role.h"

struct ExChangeItemInfo {
    enum class Price : std::uint8_t { Free = 0, MasterScore = 1, Charm = 2, Chips = 3 };
    enum class ContactForm : std::uint8_t { None = 0, Address = 1, PhoneCredit = 2 };

    std::uint8_t exchangeid = 0;
    Price consumetype = Price::Free;
    std::int64_t consumenum = 0;
    std::string img;  ///< A file of "/exchange/" on the resource server.
    std::string text;
    std::uint8_t rewardtype = 0;
    ContactForm gamerInfoType = ContactForm::None;
    std::uint32_t expire = 0;  ///< In days.
};

class ShopStore {
public:
    /// Setting either to true posts Event::FirstPurchaseChanged.
    bool isBuyFirstPack() const { return m_firstPackBought; }
    void setBuyFirstPack(bool bought);
    /// Always true while the "union" switch is on.
    bool isBuyFirstYear() const;
    void setBuyFirstYear(bool bought);
    std::uint8_t getLastBuyId() const { return m_lastBuyId; }
    void setLastBuyId(std::uint8_t id) { m_lastBuyId = id; }

    const std::optional<Proto::stDiamondAwardS>& getDiamonAwards() const { return m_diamondAwards; }
    void setDiamonAwards(const Proto::stDiamondAwardS& awards) { m_diamondAwards = awards; }

    const std::vector<ExChangeItemInfo>& exchangeItems() const { return m_exchangeItems; }
    /// Replaces the item of the same id.
    void addExchange(const ExChangeItemInfo& item);
    /// Adds the items of the downloaded file.
    void readExchangeCatalogue(std::string_view xml);
    /// Moves the first phone-credit item to the front; the others keep their order.
    void putPhoneCreditFirst();
    /// When the three own charm items run out, in server seconds; 0 for one that the player lacks.
    const std::array<std::uint32_t, 3>& getExchangeItemInfo() const { return m_charmItemExpiry; }
    void setExchangeItemInfo(const Proto::stExchangeItems& items);

    /// The safe box.
    Proto::Chips getMoneyBankValue() const { return m_banked; }
    void setMoneyBankValue(Proto::Chips chips) { m_banked = chips; }
    const Proto::stGlobalConfig& getGlobalConfig() const { return m_safeBoxLimits; }
    void setGlobalConfig(const Proto::stGlobalConfig& limits) { m_safeBoxLimits = limits; }

    /// In server seconds; 0 without the mark.
    std::uint32_t coinMerchantExpiry = 0;
    /// When the last payment order was asked for, in wall-clock seconds.
    std::int64_t lastOrderTime = 0;

protected:
    void clearShopSession();

private:
    bool m_firstPackBought = false;
    bool m_firstYearBought = false;
    std::uint8_t m_lastBuyId = 0;
    std::optional<Proto::stDiamondAwardS> m_diamondAwards;
    std::vector<ExChangeItemInfo> m_exchangeItems;
    std::array<std::uint32_t, 3> m_charmItemExpiry{};
    Proto::Chips m_banked = 0;
    Proto::stGlobalConfig m_safeBoxLimits;
};
