/*
 * Shows the SMS offers and pays for the first by the channel's type: the web product for
 * ChannelType_None, and the first row of stProps for the others. The constructor and
 * takeFirstOffer use the same test, so the offer shown and the product paid for must change
 * together.
 */
#include "shop/dialogs/MsgPay.h"

#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"

namespace {

constexpr std::string_view kWebProductId = "com.quisel.game.qelt.38";
constexpr int kChannelProp = 0;
constexpr float kSecondsBeforePayment = 0.05f;

/// The other channels sell a pack of horns in place of the platform's web product.
bool isWebPayment() {
    return ChannelManager::getIntance()->getType() == ChannelType_None;
}

}  // namespace

MsgPay::MsgPay() {
    loadLayout("messagepay_interface");
    // For the web product the layout's own picture and texts stay.
    if (isWebPayment()) return;
    m_picture->setPicture("trumpet2_icon3.png");
    m_name->setText(stProps[kChannelProp].name);
    m_price->setText(fmt::format("{}元", stProps[kChannelProp].value));
}

void MsgPay::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("_bg_charge", m_picture);
    layout.member("offerName", m_name);
    layout.member("offerPrice", m_price);
    layout.handler("onClose", [this] { removeFromParent(); });
    layout.handler("on2MsgPay", [this] { takeFirstOffer(); });
    layout.handler("on10MsgPay", [this] { setVisible(false); });
}

void MsgPay::takeFirstOffer() {
    setVisible(false);
    timers().after("pay", kSecondsBeforePayment, [this] {
        // The removal may destroy the dialog, so the lines after it use no member, only constants
        // and the managers.
        removeFromParent();
        if (isWebPayment()) return CVornGenerate::sharedVornGenerate()->onRequestH5Payment(kWebProductId);
        ChannelManager::getIntance()->payProp(kChannelProp);
    });
}
