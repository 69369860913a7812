#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "shop/CShopLayer.h"

void fillShopRoutes() {
    routes().shop.open = [](engine::Node* parent, bool, std::string_view source, int tab, bool guide) {
        CShopLayer::showShopLayer(parent, source, static_cast<enumShopType>(tab), guide);
    };
}
