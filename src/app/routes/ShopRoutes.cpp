#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "shop/CShopLayer.h"
#include "shop/props/PropMain.h"
#include "shop/props/PropSuona.h"

void fillShopRoutes() {
    routes().shop.open = [](engine::Node* parent, bool, std::string_view source, int tab, bool guide) {
        CShopLayer::showShopLayer(parent, source, static_cast<enumShopType>(tab), guide);
    };
    routes().shop.openBag = PropMain::show;
    routes().shop.openHorn = PropSuona::show;
    ScreenTable::shared().add("PropMain", [] { PropMain::show(nullptr); });
}
