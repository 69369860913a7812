/*
 * The label holds the code between typing and sending: the shared text field writes into it
 * through onTextEditFinish(), and onOK() reads it back. The text field reports to one listener at
 * a time, so the dialog registers itself before each opening.
 */
#include "account/dialogs/SetLayer2.h"

#include "net/ServerLinks.h"
#include "proto/Role.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

SetLayer2::SetLayer2() {
    loadLayout("exchangeCode");
}

void SetLayer2::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "dim");
    layout.member("_textWrite", m_textWrite);
    // Beside the box itself, a margin of 20 on the sides and 200 above and below still counts as inside.
    layout.member("touchBox", m_touchBox);
    layout.handler("onWrite", [this] {
        TextFiled::getIntance()->m_pCurrentEvent = this;
        TextFiled::getIntance()->show();
    });
    layout.handler("onOK", [this] { onOK(); });
    layout.handler("onClear", [this] { m_textWrite->setText(""); });
    layout.handler("onClose", [this] { close(); });
}

void SetLayer2::exited() {
    Popup::exited();
    // Another dialog may have taken the text field over by now; its input must stay open.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void SetLayer2::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    // The length counts bytes: 32 pass and 33 are refused, which leaves the earlier code in the
    // label.
    if (text.size() < kTooLong) return m_textWrite->setText(text);
    MyToast::sendeToast("不能超过32位！");
}

void SetLayer2::onOK() {
    const std::string code = m_textWrite->text();
    if (code.empty()) return MyToast::sendeToast("请输入内容");
    if (code.size() >= kTooLong) return MyToast::sendeToast("不能超过32位！");
    Proto::stRedeemCodeC request;
    request.code.fill(code);
    SendLoginServerData(request);
}
