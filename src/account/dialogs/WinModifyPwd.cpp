/*
 * One shared text field serves three inputs, and m_field remembers which of them it is open for.
 * The typed passwords stay in the strings while the labels show masks. onOK() checks the strings
 * and posts the form; the answer comes back later as an event, and the dialog stays open until
 * then so that a refusal can be corrected.
 */
#include "account/dialogs/WinModifyPwd.h"

#include "common/config/ServerUrls.h"
#include "common/text/CUrlEncode.h"
#include "engine/core/Numbers.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "platform/vorn/CVornGenerate.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

namespace {

constexpr std::size_t kLongestMask = 32;

std::string maskOf(std::string_view password) {
    // The mask stops at 32 stars, so a longer password does not stretch the label.
    return std::string(std::min(password.size(), kLongestMask), '*');
}

}  // namespace

WinModifyPwd::WinModifyPwd() {
    loadLayout("winmodifypwd");
}

void WinModifyPwd::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("_textWrite1", m_labels[0]);
    layout.member("_textWrite2", m_labels[1]);
    layout.member("_textWrite3", m_labels[2]);
    layout.handler("onWrite1", [this] { write(Field::Old); });
    layout.handler("onWrite2", [this] { write(Field::New); });
    layout.handler("onWrite3", [this] { write(Field::Repeat); });
    layout.handler("onOK", [this] { onOK(); });
    layout.handler("onCancel", [this] { close(); });
    layout.handler("CloseBtn", [this] { close(); });
}

void WinModifyPwd::entered() {
    Popup::entered();
    for (const auto& label : m_labels) label->setText(" ");
}

void WinModifyPwd::exited() {
    Popup::exited();
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void WinModifyPwd::write(Field field) {
    // The field must be known before the input opens, because onTextEditFinish() carries nothing
    // that tells the three inputs apart.
    m_field = field;
    TextFiled::getIntance()->m_pCurrentEvent = this;
    TextFiled::getIntance()->show(true);
}

void WinModifyPwd::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    if (text.empty()) return MyToast::sendeToast("当前输入密码为空，请重新输入！");
    switch (m_field) {
        case Field::Old: m_old = text; break;
        case Field::New: m_new = text; break;
        case Field::Repeat:
            // A mismatch is refused before anything is stored, so an earlier repeat and its mask
            // remain.
            if (text != m_new) return MyToast::sendeToast("两次密码输入不匹配，请重新输入！");
            m_repeat = text;
            break;
        case Field::None: return;
    }
    // None has returned above, so the index runs from 0 for Old to 2 for Repeat.
    m_labels[static_cast<int>(m_field) - 1]->setText(maskOf(text));
}

void WinModifyPwd::onOK() {
    if (m_old.empty()) return MyToast::sendeToast("请输入旧密码！");
    if (m_new.empty()) return MyToast::sendeToast("请输入新密码！");
    // Compared again here because the new password may have been changed after it was repeated.
    if (m_repeat != m_new) return MyToast::sendeToast("请确保两次的新密码相同！");
    using Utilities::escapeFormValue;
    const std::string body =
        fmt::format("account={}&passwd={}&oldpasswd={}",
                    escapeFormValue(CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->id),
                    escapeFormValue(m_new), escapeFormValue(m_old));
    CHttpHandle::shareHttpHandle()->sendPostData(getConfigUrl() + "/vorn_pcuser_changepw.php", HttpTag::kPassword,
                                                 body);
}

void WinModifyPwd::onEventDone(Event id, const EventData& data) {
    if (id == Event::PasswordChangeAnswered) onAnswer(data.text());
}

void WinModifyPwd::onAnswer(std::string_view answer) {
    // An answer "-1|text" shows "text" and keeps the dialog open, "0|text" closes it. Without a
    // bar the whole answer is both message and code, and one that does not start with a number
    // counts as 0.
    const std::size_t bar = answer.find('|');
    const std::string_view code = answer.substr(0, bar);
    MyToast::sendeToast(bar == std::string_view::npos ? answer : answer.substr(bar + 1));
    // Only a negative code is a refusal; anything else closes the dialog.
    if (engine::leadingNumber<int>(code).value_or(0) >= 0) close();
}
