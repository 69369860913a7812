/*
 * Collects the phone number, password and code for the phone-number account and sends the chosen
 * operation to the channel manager. edit() makes the form the listener of the shared text field,
 * and onTextEditFinish() hands the text to the check of the field being edited. Accepted texts go
 * into shared globals and onto the labels; a refused one shows a toast and leaves the earlier
 * text. send() passes only the operation, so the globals must be filled before it.
 */
#include "account/start/PhoneLoginForm.h"

#include <fmt/format.h>

#include "platform/channel/ChannelManager.h"
#include "platform/channel/LoginInput.h"
#include "ui/dialogs/MyToast.h"

using Veziv::UI::TextFiled;

namespace {

// In bytes.
constexpr std::size_t kMaxPhoneLength = 11;
// Both limits count bytes too, so a password of 16 ASCII characters fits, while six characters of
// three bytes each, 18 in all, do not.
constexpr std::size_t kMaxPasswordLength = 16;
constexpr std::size_t kMaxCodeLength = 6;

constexpr std::string_view kCountdownTimer = "countdown";

void send(PhoneOperation operation) {
    ChannelManager::getIntance()->login(operation);
}

/// Replaces the faint hint that a field starts with.
void fill(engine::Label& field, std::string_view text) {
    field.setText(text);
    field.setOpacity(255);
}

}  // namespace

PhoneLoginForm::PhoneLoginForm() {
    // The texts are global and outlive the form, so a new form empties them to match its unfilled
    // labels.
    g_kw_inputAccount.clear();
    g_kw_inputPwd.clear();
    g_kw_inputComfirm.clear();
}

void PhoneLoginForm::bind(LayoutBindings& layout) {
    layout.member("_node_login", m_loginWindow);
    // In both label arrays, index 0 is the login window and index 1 the register window.
    layout.member("_label_phone", m_phones[0]);
    layout.member("_label_password", m_passwords[0]);
    layout.handler("_SeverLoginPhone", [this] { m_loginWindow->setVisible(true); });
    layout.handler("_btn_close_wlogin", [this] { m_loginWindow->setVisible(false); });
    layout.handler("_btn_label_phone", [this] { edit(Field::Phone); });
    layout.handler("_btn_label_password", [this] { edit(Field::Password); });
    layout.handler("_btn_login", [] { send(PhoneOperation::LogIn); });
    layout.handler("_btn_go_register", [this] { showRegisterWindow(true); });
    layout.handler("_btn_forgot_password", [this] { showRegisterWindow(false); });

    layout.member("_node_register", m_registerWindow);
    layout.member("registerTitle", m_registerTitle);
    layout.member("_label_phone_r", m_phones[1]);
    layout.member("_label_password_r", m_passwords[1]);
    layout.member("_label_comfirm_r", m_code);
    layout.member("_new_password", m_passwordCaption);
    layout.member("_btn_register_login", m_confirm);
    layout.member("_btn_get_confirm", m_getCode);
    layout.handler("_btn_close_wregister", [this] { m_registerWindow->setVisible(false); });
    layout.handler("_btn_label_phone_r", [this] { edit(Field::Phone); });
    layout.handler("_btn_label_password_r", [this] { edit(Field::Password); });
    layout.handler("_btn_label_confirm_r", [this] { edit(Field::Code); });
    layout.handler("_register_get_comfirm", [this] { requestCode(); });
    layout.handler("_register_login",
                   [this] { send(m_registering ? PhoneOperation::Register : PhoneOperation::ResetPassword); });
}

void PhoneLoginForm::showRegisterWindow(bool registering) {
    // One window serves two purposes. The flag is read when the confirm button is pressed, so it
    // must match the captions set here.
    m_registering = registering;
    m_loginWindow->setVisible(false);
    m_registerWindow->setVisible(true);
    m_registerTitle->setText(registering ? "注册账号" : "找回密码");
    m_confirm->setTitle(registering ? "注册" : "修改密码");
    m_passwordCaption->setText(registering ? "密码：" : "新密码：");
}

void PhoneLoginForm::edit(Field field) {
    TextFiled::getIntance()->m_pCurrentEvent = this;
    // Only the password is asked for with true; the phone number and the code pass false.
    TextFiled::getIntance()->show(field == Field::Password);
    m_field = field;
}

void PhoneLoginForm::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    // Besides keeping the earlier value, this guarantees the take methods a text of at least one
    // byte, which front() in takePhone() needs.
    if (text.empty()) return;
    switch (m_field) {
        case Field::Phone: return takePhone(text);
        case Field::Password: return takePassword(text);
        case Field::Code: return takeCode(text);
    }
}

void PhoneLoginForm::takePhone(const std::string& text) {
    const bool allDigits = text.find_first_not_of("0123456789") == std::string::npos;
    // "13800000000" passes; "23800000000" fails for its first digit, "138-0000" for the dash and
    // any text of 12 digits for its length.
    if (text.size() > kMaxPhoneLength || !allDigits || text.front() != '1') {
        return MyToast::sendeToast("请输入有效手机号");
    }
    g_kw_inputAccount = text;
    // Both windows show the same global, so both labels change, even the one in the hidden window.
    for (const auto& label : m_phones) fill(*label, text);
}

void PhoneLoginForm::takePassword(const std::string& text) {
    if (text.size() > kMaxPasswordLength) return MyToast::sendeToast("密码长度不得超过16位");
    g_kw_inputPwd = text;
    // The labels get only stars, one a byte; the password itself stays in the global.
    for (const auto& label : m_passwords) fill(*label, std::string(text.size(), '*'));
}

void PhoneLoginForm::takeCode(const std::string& text) {
    if (text.size() > kMaxCodeLength) return MyToast::sendeToast("验证码码长度不得超过6位");
    g_kw_inputComfirm = text;
    fill(*m_code, text);
}

void PhoneLoginForm::requestCode() {
    // The running timer is itself the lock: while it is scheduled, no second code can be
    // requested.
    if (m_getCode->timers().isScheduled(kCountdownTimer)) {
        return MyToast::sendeToast("发送验证码过于频繁，请稍后再试");
    }
    // The timer belongs to the button but its callback uses the form, so the form must live as
    // long as the countdown runs.
    m_getCode->timers().every(kCountdownTimer, 1, [this] { countDown(); });
    send(PhoneOperation::RequestCode);
}

void PhoneLoginForm::countDown() {
    // Starting from 60, the first tick shows 59s and the 60th shows 0s. The 61st goes below zero,
    // restores the start value and the caption, and frees the button.
    if (--m_countdown >= 0) return m_getCode->setTitle(fmt::format("{}s", m_countdown));
    m_countdown = kNoCountdown;
    m_getCode->timers().cancel(kCountdownTimer);
    m_getCode->setTitle("获取验证码");
}
