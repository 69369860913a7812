#include "shop/ShopNode.h"

#include "shop/CShopLayer.h"
#include "shop/ShopAmount.h"
#include "state/DataManager.h"

void ShopNode::bind(LayoutBindings& layout) {
    layout.member("m_effect", m_effect);
    layout.member("m_payButton", m_payButton);
    layout.handler("onPay", [] { CShopLayer::showShopLayer(nullptr, "RankLayer"); });
}

void ShopNode::entered() {
    View::entered();
    showChips();
}

void ShopNode::onEventDone(Event id, const EventData&) {
    if (id == Event::RoleDataRefreshed || id == Event::GoldRefreshed || id == Event::ChipsRefreshed) showChips();
}

void ShopNode::showChips() {
    m_payButton->setTitle(shopAmount(clientState().role().chips));
}
