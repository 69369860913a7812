/*
 * Builds one card for each row of stProps, taking name and price from the row and picture and gift
 * text from a parallel table. createAll makes the cards and setData fills them, and the index that
 * setData keeps is the one a tap pays for.
 */
#include "shop/cards/ShopPropItem.h"

#include "common/config/AppConfig.h"
#include "engine/core/Log.h"

namespace {

struct Pack {
    std::string_view picture;
    std::string_view gift;
};

/// In the order of stProps.
constexpr Pack kPacks[] = {{"trumpet2_icon3.png", "40个"}, {"trumpet3_icon3.png", "125个"}};
// Both tables are read with one index, so a row added to stProps alone stops the build here.
static_assert(std::size(kPacks) == std::size(stProps));

constexpr engine::Size kSize{200, 300};

}  // namespace

std::vector<engine::Ref<ShopPropItem>> ShopPropItem::createAll() {
    std::vector<engine::Ref<ShopPropItem>> cards;
    if (AppConfig::getInstance()->isOn(AppSwitch::Union)) return cards;
    for (int data = 0; data < std::ssize(kPacks); ++data) {
        cards.emplace_back(engine::make<ShopPropItem>())->setData(data);
    }
    return cards;
}

ShopPropItem::ShopPropItem() : UprightCard(kSize) {
    m_giftBack->setVisible(true);
}

void ShopPropItem::setData(int data) {
    if (data < 0 || data >= std::ssize(kPacks)) return engine::log::error("there is no prop pack {}", data);
    m_product = data;
    m_money->setText(fmt::format("{}元", stProps[data].value));
    m_giftNum->setText(kPacks[data].gift);
    m_picture->setPicture(kPacks[data].picture);
    // addLine only adds, so without this a second setData would put its name over the first.
    m_container->removeAllChildren();
    addLine(stProps[data].name);
}
