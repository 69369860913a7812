/*
 * Opens a guide on the given parent or the running scene, then places its own card for one good
 * and centres the highlight on it.
 */
#include "shop/exchange/CGuideShopLayer.h"

#include "engine/scene/Director.h"
#include "shop/exchange/ExchangeItem.h"

CGuideShopLayer* CGuideShopLayer::show(engine::Node* parent) {
    return (parent ? parent : engine::runningScene())->add<CGuideShopLayer>();
}

void CGuideShopLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "m_colorLayer");
    layout.member("highlighted", m_highlighted);
}

void CGuideShopLayer::setItem(const ExChangeItemInfo& item, engine::Point corner) {
    auto* card = add<ExchangeItem>();
    card->setConfig(item, this);
    card->setPosition(corner);
    // The box is read after the card has been placed; read earlier, it would centre the highlight
    // on the old position.
    m_highlighted->setPosition(card->box().center());
}
