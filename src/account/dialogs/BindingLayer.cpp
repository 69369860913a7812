#include "account/dialogs/BindingLayer.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/LoginInput.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/QxDialog.h"

using Veziv::UI::TextFiled;

namespace {

constexpr std::string_view kCountdownTimer = "countdown";
constexpr std::string_view kLogOutTimer = "logOut";
constexpr float kLogOutSeconds = 1.5f;

bool bindsThroughScript() {
    const ChannelType type = ChannelManager::getIntance()->getType();
    return type == ChannelType_Marsk || type == ChannelType_Partner;
}

void showRefusal(std::string_view text) {
    QxDialog::show(text, Localization::localizationString("tip_button_ok"));
}

}  // namespace

BindingLayer::BindingLayer() {
    loadLayout("main_binding");
}

void BindingLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg", "dim");
    layout.member("_label_phonenumber_bd", m_phone);
    layout.member("_label_confirm_bd", m_code);
    layout.member("_label_password_bd", m_password);
    layout.member("_bind_get_confirm", m_getCode);
    // Older layouts name the number's button with a leading blank.
    for (const char* name : {"_btn_label_phone_bd", " _btn_label_phone_bd"}) {
        if (layout.hasHandler(name)) layout.handler(name, [this] { edit(Field::Phone); });
    }
    layout.handler("_btn_label_confirm_bd", [this] { edit(Field::Code); });
    layout.handler("_btn_label_password_bd", [this] { edit(Field::Password); });
    layout.handler("_register_get_comfirm", [this] { getCode(); });
    layout.handler("_btn_sure_binding", [this] { bindPhone(); });
    layout.handler("_btn_close_binding", [this] { onClose(); });
}

void BindingLayer::exited() {
    Popup::exited();
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void BindingLayer::backKeyPressed() {
    routes().platform.moveTaskToBack();
}

void BindingLayer::edit(Field field) {
    m_field = field;
    TextFiled::getIntance()->m_pCurrentEvent = this;
    TextFiled::getIntance()->show(field == Field::Password);
}

void BindingLayer::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    if (text.empty()) return;
    switch (m_field) {
        case Field::Phone: return takePhone(text);
        case Field::Code:
            if (text.size() > kMaxCodeBytes) return MyToast::sendeToast("请输入有效验证码");
            g_kw_inputComfirm = text;
            return m_code->setText(text);
        case Field::Password:
            if (text.size() > kMaxPasswordBytes) return MyToast::sendeToast("密码长度不得超过16位");
            g_kw_inputPwd = text;
            return m_password->setText(std::string(text.size(), '*'));
        case Field::None: return;
    }
}

void BindingLayer::takePhone(const std::string& text) {
    const bool allDigits = text.find_first_not_of("0123456789") == std::string::npos;
    if (text.size() > kMaxPhoneBytes || !allDigits || text.front() != '1')
        return MyToast::sendeToast("请输入有效手机号");
    g_kw_inputAccount = text;
    // Stored as soon as it is typed, even when the binding never completes.
    clientState().setPhoneNumber(text);
    m_phone->setText(text);
}

void BindingLayer::getCode() {
    MyToast::sendeToast("发送验证码");
    if (m_getCode->timers().isScheduled(kCountdownTimer)) return MyToast::sendeToast("发送验证码过于频繁，请稍后再试");
    m_getCode->timers().every(kCountdownTimer, 1, [this] { countDown(); });
    if (bindsThroughScript()) {
        MyToast::sendeToast("发送验证码 ");
        return ChannelManager::getIntance()->onRequestSendHttpBindPhone(BindPhoneStep::RequestCode);
    }
    ChannelManager::getIntance()->login(PhoneOperation::RequestCode, true);
}

void BindingLayer::countDown() {
    if (--m_countdown >= 0) return m_getCode->setTitle(fmt::format("{}s", m_countdown));
    m_countdown = kNoCountdown;
    m_getCode->timers().cancel(kCountdownTimer);
    m_getCode->setTitle("获取验证码");
}

void BindingLayer::bindPhone() {
    if (g_kw_inputAccount.empty()) return MyToast::sendeToast("请输入帐号");
    if (bindsThroughScript()) return ChannelManager::getIntance()->onRequestSendHttpBindPhone(BindPhoneStep::Bind);
    ChannelManager::getIntance()->login(PhoneOperation::BindPhone, true);
}

void BindingLayer::onClose() {
    g_kw_inputAccount.clear();
    g_kw_inputComfirm.clear();
    removeFromParent();
}

void BindingLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::BindingDone: return timers().after(kLogOutTimer, kLogOutSeconds, [this] { onBound(); });
        case Event::BindingCodeAccepted: return MyToast::sendeToast("发送验证码");
        // A build of phone accounts asks for the code and binds through the login script, whose answers these are. A
        // refusal of a login is none of them: a head picture's refusal, which a seat beneath may ask for, is posted so.
        case Event::HttpLoginFailed: return showRefusal("服务器连接错误");
        case Event::BindingLoginRefused:
        case Event::BindingCodeRefused:
        case Event::BindingFailed: return showRefusal(data.text());
        default: return;
    }
}

void BindingLayer::onBound() {
    clientState().onLoginOut();
    ChannelManager::getIntance()->loginOut();
    postEvent(Event::PlatformLoggedOut);
}
