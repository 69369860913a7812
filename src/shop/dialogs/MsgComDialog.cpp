/*
 * Shows a text with two ways onward, each opened on top of this dialog: the shop, or the offers
 * paid by SMS. Neither handler closes the dialog itself.
 */
#include "shop/dialogs/MsgComDialog.h"

#include "shop/CShopLayer.h"
#include "shop/dialogs/MsgPay.h"

MsgComDialog::MsgComDialog(std::string_view text) {
    loadLayout("msgCommondialog");
    m_text->setText(text);
}

void MsgComDialog::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("textLabel", m_text);
    layout.handler("onChongZhi", [this] { CShopLayer::showShopLayer(this, "Broke"); });
    layout.handler("onMsgBuy", [this] { engine::make<MsgPay>()->open(this); });
}
