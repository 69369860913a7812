// The card of one good of the exchange. A tap asks the open shop to confirm the exchange.
#pragma once

#include "shop/cards/UprightCard.h"
#include "state/features/ShopStore.h"

class ExchangeItem : public UprightCard {
public:
    /// A tap also removes the `guideParent`.
    void setConfig(const ExChangeItemInfo& item, engine::Node* guideParent = nullptr);

private:
    void onTap() override;

    ExChangeItemInfo m_item;
    engine::Weak<engine::Node> m_guideParent;
};
