// Names one product with its price and offers two ways to pay for it outside the platform. It reads the shop's own
// product tables, which are the rows it would otherwise copy.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ShopPayLayer : public Popup {
public:
    enum class PRODUCT_TYPE { Charge = 1, Jewel = 2, Prop = 3 };
    enum class Method { Alipay = 1, WeChat = 2 };

    ShopPayLayer();

    /// A place outside its table names no product and leaves the texts.
    void showProductInfo(PRODUCT_TYPE type, int index);
    void setProduct(std::string_view productID) { m_productID = productID; }
    void surePay(Method method);

    const std::string& productID() const { return m_productID; }

    bool touchBegan(const engine::Touch&) override { return false; }
    /// The dialog stands for the whole app: the back key sends it to the background.
    void backKeyPressed() override;
    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_product;
    engine::Ref<engine::Label> m_price;
    std::string m_productID;
};
