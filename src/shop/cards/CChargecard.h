// The card of a pack of chips. A tap orders it.
#pragma once

#include "shop/cards/UprightCard.h"

class CChargecard : public UprightCard {
public:
    static constexpr int kCount = 8;
    /// The pack that each player can buy once.
    static constexpr int kYearPack = -1;

    /// From 0, the cheapest pack, or kYearPack.
    void setData(int data);

private:
    void setPic(std::size_t product);
    void onTap() override;

    std::string_view m_productId;
};
