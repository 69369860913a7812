/*
 * A typed name waits in m_pendingName until the player confirms, while the label is for display.
 * onOK() compares that name with the stored one and sends a request if they differ, then closes
 * the dialog in both cases.
 */
#include "account/dialogs/WinModifyName.h"

#include "common/text/Encoding.h"
#include "engine/core/Utf8.h"
#include "net/ServerLinks.h"
#include "proto/Role.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using Veziv::UI::TextFiled;

namespace {

constexpr float kNameWidth = 450;

std::string storedName() {
    return Utilities::eitherToUTF8(clientState().role().roleName.view());
}

}  // namespace

WinModifyName::WinModifyName() {
    loadLayout("winmodifyname");
}

void WinModifyName::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("_desc1", m_desc);
    layout.member("_textWrite", m_textWrite);
    layout.handler("keybroad", [this] {
        TextFiled::getIntance()->m_pCurrentEvent = this;
        TextFiled::getIntance()->show();
    });
    layout.handler("onOK", [this] { onOK(); });
    layout.handler("onCancel", [this] { close(); });
}

void WinModifyName::entered() {
    Popup::entered();
    // Cuts the display to the width of the label, so from here on the label is no reliable source
    // for the full name.
    Utilities::onCutShowText(storedName(), m_textWrite, kNameWidth);
    m_desc->setVisible(false);
}

void WinModifyName::exited() {
    Popup::exited();
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void WinModifyName::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    if (text.empty()) return MyToast::sendeToast("请输入您的角色昵称！");
    // Both limits apply. Eleven Chinese characters of three bytes each make 33 bytes and are
    // refused, though they are well under 20 characters; 21 Latin letters fail by their number. A
    // refused name leaves the earlier pending one in place.
    if (text.size() > kMaxBytes || engine::utf8::length(text) > kMaxCharacters)
        return MyToast::sendeToast("昵称过长，请输入短一些");
    m_pendingName = text;
    m_textWrite->setText(text);
}

void WinModifyName::onOK() {
    if (m_pendingName.empty() && m_textWrite->text().empty()) return MyToast::sendeToast("请输入您的角色名称！");
    // The label may show the name cut short, so an untouched dialog stands for the stored name.
    const std::string name = m_pendingName.empty() ? storedName() : m_pendingName;
    if (name != storedName()) {
        Proto::stChangeNameC request;
        request.name.fill(name);
        SendLoginServerData(request);
        // Copies the field as the request holds it, so the local name is the same as the one sent.
        clientState().role().roleName = request.name;
    } else {
        MyToast::sendeToast("名字没有改动！");
    }
    close();
}
