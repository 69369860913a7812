/*
 * Shows the player's master score in a popup whose two buttons both lead to the shop's exchange.
 * The layout binds the labels and buttons, and the score is filled in on entering.
 */
#include "table/tutorial/CGuideMasterLayer.h"

#include "common/text/Money.h"
#include "platform/channel/ChannelManager.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"

namespace {

// Passes no parent and uses nothing of the popup, so it works before or after close().
void openExchange() {
    CShopLayer::showShopLayer(nullptr, "MainMenuLayer", enumShopType::Exchange, true);
}

}  // namespace

void CGuideMasterLayer::showGuideMaster(engine::Node* parent) {
    if (ChannelManager::getIntance()->getConfig().guide) engine::make<CGuideMasterLayer>()->open(parent);
}

CGuideMasterLayer::CGuideMasterLayer() {
    loadLayout("guide_master");
}

void CGuideMasterLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "m_ColorLayer");
    layout.member("masterScore", m_masterScore);
    layout.member("goldCountLable", m_goldCount);
    layout.handler("closeBtn", [this] {
        openExchange();
        close();
    });
    layout.handler("onProp", [this] {
        close();
        openExchange();
    });
}

void CGuideMasterLayer::entered() {
    Popup::entered();
    // Read once on entering; a score that changes while the popup is open is not shown.
    const std::string amount = Utilities::GetMoneyString(clientState().role().masterScore, 4);
    m_goldCount->setText(amount);
    m_masterScore->setText(fmt::format("获得 {} 大师分.", amount));
}
