// The narrow card that chips, props and exchange goods share: a name, a picture, a line of text and the price.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "shop/cards/ShopCard.h"

class UprightCard : public ShopCard {
protected:
    /// Empty for the layout's own size.
    explicit UprightCard(engine::Size size = {});

    /// Adds a centred line to the container, with `amount` standing out. The lowest line is row 0.
    void addLine(std::string_view before, std::string_view amount = "", std::string_view after = "", int row = 0);

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Label> m_money;
    engine::Ref<engine::Node> m_hot;
    engine::Ref<engine::Node> m_giftBack;
    engine::Ref<engine::Label> m_giftNum;
    engine::Ref<engine::Label> m_effectDate;
    engine::Ref<engine::Node> m_container;

private:
    void bind(LayoutBindings& layout) final;
};
