// The card of a pack of horns. A tap starts its payment.
#pragma once

#include "shop/cards/UprightCard.h"

class ShopPropItem : public UprightCard {
public:
    /// The cards that are on sale: none while the "union" switch is on.
    static std::vector<engine::Ref<ShopPropItem>> createAll();

    ShopPropItem();

    /// An index of stProps.
    void setData(int data);

private:
    void onTap() override { payForPack(stProps, m_product, &ChannelManager::payProp); }

    int m_product = 0;
};
