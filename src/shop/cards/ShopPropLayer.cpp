/*
 * Lays the prop cards from left to right, each starting where the one before it ends, and shows
 * the strip through a horizontal scroll view.
 */
#include "shop/cards/ShopPropLayer.h"

#include "engine/widgets/ScrollView.h"
#include "shop/cards/ShopPropItem.h"

using namespace engine;

namespace {

constexpr Size kViewSize{920, 300};
// Wide enough for two cards of 200. It does not follow the number of cards, so a further pack
// needs a larger width.
constexpr Size kContentSize{400, 300};
constexpr Point kViewCorner{0, -15};

}  // namespace

ShopPropLayer::ShopPropLayer() {
    const auto content = make<Node>();
    content->setSize(kContentSize);
    float x = 0;
    for (const auto& card : ShopPropItem::createAll()) {
        card->setX(x);
        content->addChild(card);
        x += card->width();
    }
    add<ScrollView>(kViewSize, content, ScrollView::Direction::Horizontal)->setPosition(kViewCorner);
}
