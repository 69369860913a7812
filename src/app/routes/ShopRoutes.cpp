/*
 * Connects the shop routes to the shop, bag, bank, VIP and dragon ball panels, and registers
 * several of them by name as well. The routes mostly pass the parent on unchanged, while the named
 * openers pass null. Those that show a single prop look it up in the catalogue first and open
 * nothing when it is not there.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/core/Log.h"
#include "shop/CShopLayer.h"
#include "shop/bank/MoneyBank.h"
#include "shop/dialogs/CommandConfirm.h"
#include "shop/dialogs/ShopPayLayer.h"
#include "shop/dragon/DragonMain.h"
#include "shop/dragon/DragonNotice.h"
#include "shop/exchange/CShopTelCardLayer.h"
#include "shop/notices/CJueriNoticLayer.h"
#include "shop/props/PropMain.h"
#include "shop/props/PropSuona.h"
#include "shop/props/PropTip.h"
#include "shop/props/Prop_TuHaoKa.h"
#include "shop/props/giveDragonNotice.h"
#include "shop/vip/InstrucePanel.h"
#include "shop/vip/VipGuiZuPanel.h"
#include "shop/vip/VipInfoLayer.h"
#include "shop/vip/VornVipPanel.h"
#include "state/props/PropManager.h"

void fillShopRoutes() {
    auto& shop = routes().shop;
    // The unnamed flag belongs to the route's signature but has no effect here. The tab is cast
    // without a range check, so callers must pass a value of enumShopType.
    shop.open = [](engine::Node* parent, bool, std::string_view source, int tab, bool guide) {
        CShopLayer::showShopLayer(parent, source, static_cast<enumShopType>(tab), guide);
    };
    shop.openBag = PropMain::show;
    shop.openHorn = PropSuona::show;
    shop.openDragonBalls = [] { DragonMain::show(nullptr); };
    shop.openInstructions = [] { InstrucePanel::show(nullptr); };
    shop.showPlatformVip = vip::VornVipPanel::show;
    shop.showDiamondAwards = CJueriNoticLayer::showJuericLayer;
    shop.showPhoneCredit = CShopTelCardLayer::showTelCardLayer;
    shop.openNoblePanel = VipGuiZuPanel::show;
    shop.openSafeBox = MoneyBank::show;
    shop.showRichManCard = [](engine::Node* parent, std::uint16_t propID) {
        Prop_TuHaoKa::show(parent, propID, PropKind::RichManCard);
    };
    shop.showGiveBall = [](engine::Node* parent, std::uint16_t propID) {
        // The panel takes the catalogue entry by reference, so a prop that the catalogue does not
        // know opens nothing, and nothing is logged.
        if (const PropItemInfo* entry = PropManager::getIntance()->getConfig(propID)) {
            giveDragonNotice::show(parent, *entry);
        }
    };
    shop.confirmCombineBalls = [](engine::Node* parent) {
        // The CombineBalls constant tells the shared confirmation dialog which command it is
        // asking about.
        CommandConfirm::show("是否合成尨珠？", CommandConfirm::CombineBalls, parent, 0, 0, "");
    };
    shop.showDragonBallNotice = [](engine::Node* parent) { parent->add<DragonNotice>(); };

    auto& screens = ScreenTable::shared();
    // The own profile's buttons open these two as well, and the live dealer's card the noble panel.
    screens.add(
        "PropMain", [] { PropMain::show(nullptr); }, ScreenTable::Reach::AlsoByButton);
    // Nothing of the bag opens the detail of a prop; it shows the first one that the catalogue knows.
    screens.add("PropTip", [] {
        const PropManager& props = *PropManager::getIntance();
        // Walks the bag in order: if it holds props 7 and 9 and only 9 has a catalogue entry, 9 is
        // shown.
        for (const tBagItem& item : props.bag()) {
            if (const PropItemInfo* entry = props.getConfig(item.propID)) {
                // The panel needs both the catalogue's description of the prop and the player's
                // own item.
                PropTip::show(nullptr, *entry, item);
                // Leaving here keeps it to one panel and means that the warning below is reached
                // only for a bag that is empty or has no known prop.
                return;
            }
        }
        engine::log::warning("no prop of the bag is in the catalogue");
    });
    screens.add("MoneyBank", [] { MoneyBank::show(nullptr); });
    screens.add(
        "VipGuiZuPanel", [] { VipGuiZuPanel::show(nullptr); }, ScreenTable::Reach::AlsoByButton);
    screens.add("VipInfoLayer", [] { VipInfoLayer::showVipInfoLayer(nullptr); });
    screens.add("ShopPayLayer", [] {
        const auto dialog = engine::make<ShopPayLayer>();
        dialog->open();
        // No purchase leads here to choose a product, so a fixed one is shown.
        dialog->showProductInfo(ShopPayLayer::PRODUCT_TYPE::Jewel, 6);
    });
}
