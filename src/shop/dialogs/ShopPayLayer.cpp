/*
 * Finds a product by type and index in the shop's tables, shows its name and price, and hands its
 * id to the outside payment with the method that was tapped. showProductInfo or setProduct has to
 * set the id before surePay sends it.
 */
#include "shop/dialogs/ShopPayLayer.h"

#include <span>

#include "common/Routes.h"
#include "common/text/Localization.h"
#include "platform/channel/PayInfo.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "ui/dialogs/QxDialog.h"

using namespace engine;

namespace {

std::span<const PayInfo> tableOf(ShopPayLayer::PRODUCT_TYPE type) {
    switch (type) {
        case ShopPayLayer::PRODUCT_TYPE::Charge: return stProducts;
        case ShopPayLayer::PRODUCT_TYPE::Jewel: return stCards;
        case ShopPayLayer::PRODUCT_TYPE::Prop: return stProps;
    }
    // A number cast to the enum without being one of its names ends here, with an empty table.
    return {};
}

}  // namespace

ShopPayLayer::ShopPayLayer() {
    loadLayout("shop_pay");
}

void ShopPayLayer::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("desc_product", m_product);
    layout.member("desc_price", m_price);
    layout.handler("btn_pay_wechat", [this] { surePay(Method::WeChat); });
    layout.handler("btn_pay_zfb", [this] { surePay(Method::Alipay); });
    layout.handler("pay_btn_close", [this] { removeFromParent(); });
}

void ShopPayLayer::showProductInfo(PRODUCT_TYPE type, int index) {
    const auto table = tableOf(type);
    // An empty table leaves the earlier product id in place, while an index outside a filled table
    // clears it.
    if (table.empty()) return;
    // The sign is tested before the cast, which would turn -1 into a huge number. In a table of
    // two rows, index 2 is already outside.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        m_productID.clear();
        return;
    }
    const PayInfo& row = table[static_cast<std::size_t>(index)];
    m_productID = row.productId;
    m_product->setText(fmt::format("商品名称: {}", row.name));
    m_price->setText(fmt::format("支付金额: {} 元", row.value));
}

void ShopPayLayer::surePay(Method method) {
    const auto& state = clientState();
    // The method goes out as its number, 1 for Alipay and 2 for WeChat, so the enum's values must
    // not be renumbered.
    CVornGenerate::sharedVornGenerate()->onRequestPaymentWithThidParty(
        m_productID, state.getVornID(), state.getKwAccount(), "0.01", "test", static_cast<int>(method));
}

void ShopPayLayer::backKeyPressed() {
    routes().platform.moveTaskToBack();
}

void ShopPayLayer::onEventDone(Event id, const EventData& data) {
    if (id != Event::BindingLoginRefused) return;
    QxDialog::show(data.text(), Localization::localizationString("tip_button_ok"));
}
