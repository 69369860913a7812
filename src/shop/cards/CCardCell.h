// The wide card of a jewel pack or of the first-charge pack. A tap starts its payment.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "shop/cards/ShopCard.h"

class CCardCell : public ShopCard {
public:
    static constexpr int kJewelPacks = 6;
    static constexpr int kFirstPack = 7;

    CCardCell() { loadCard("jurecard"); }

    /// From 1, the dearest jewel pack, to kJewelPacks, the cheapest; or kFirstPack.
    void setData(int data);

private:
    void bind(LayoutBindings& layout) override;
    void onTap() override;

    engine::Ref<engine::Sprite> m_jewel;
    engine::Ref<engine::Sprite> m_title;
    engine::Ref<engine::Sprite> m_price;
    engine::Ref<engine::Sprite> m_giftChip;
    engine::Ref<engine::Node> m_gold;
    engine::Ref<engine::Node> m_firstPackMark;
    engine::Ref<engine::Label> m_description;
    int m_product = 0;  // Of stCards.
};
