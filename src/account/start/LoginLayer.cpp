/*
 * Shows a login button and an account window, and carries a login from the channel to the game
 * session. Platform events move it on: a needed login starts the channel's base login, a success
 * sends the HTTP login, and the record in that answer opens the session through CCommandHandle.
 * The failure events handled here end with the channel logged out. Typed texts are kept in
 * globals, and the shared text field reports to a single listener, which this screen becomes while
 * a field is edited.
 */
#include "account/start/LoginLayer.h"

#include "account/start/GameMaintenance.h"
#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "common/device/JavaClasses.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/KeyValueStore.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/analytics/TestinCrashHelper.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

using Veziv::UI::TextFiled;

namespace {

constexpr std::string_view kDeveloperId = "66685918358684688";
constexpr std::string_view kAccountKey = "userAccount";
constexpr int kTouchPriority = -129;
const engine::Color kPressedLink{0, 204, 204, 255};

ChannelManager& channel() {
    return *ChannelManager::getIntance();
}

}  // namespace

LoginLayer::LoginLayer() {
    loadLayout("loginlayer");
    // The channel is logged out as soon as the screen is built, so a login here starts from a
    // clean state.
    channel().loginOut();
    m_setName->setVisible(false);
    // A channel of its own kind gets one picture for all three button states, so the button looks
    // the same pressed or disabled.
    if (channel().getType() != ChannelType_None) {
        for (const auto state :
             {engine::Button::State::Normal, engine::Button::State::Pressed, engine::Button::State::Disabled})
            m_login->setPicture("loginBtn.png", state);
    }
}

LoginLayer::~LoginLayer() {
    // The text field keeps a bare pointer to its listener, which would dangle after this. It is
    // cleared only if it still points here, since another form may have taken over the field.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->m_pCurrentEvent = nullptr;
}

void LoginLayer::bind(LayoutBindings& layout) {
    for (std::size_t i = 0; i < m_servers.size(); ++i) {
        // Layout names count from 1 and indexes from 0: m_btnServer1 is m_servers[0], and
        // onServer1 selects 0.
        layout.member(fmt::format("m_btnServer{}", i + 1), m_servers[i]);
        layout.handler(fmt::format("onServer{}", i + 1), [this, i] { setServerBtnActive(static_cast<int>(i)); });
    }
    layout.member("setNameButton", m_setName);
    layout.member("m_appVersion", m_appVersion);
    layout.member("loginBtn", m_login);
    layout.member("_nodeWinLogin", m_window);
    layout.member("_labelWinAccount", m_account);
    layout.member("_labelWinPwd", m_password);
    layout.member("_labelDownload", m_download);
    layout.handler("onLogin", [] {
        channel().login();
        clientState().onRequestVipConfig();
    });
    layout.handler("_onWinAccount", [this] { edit(Field::Account); });
    layout.handler("_onWinPwd", [this] { edit(Field::Password); });
    layout.handler("_btnWinLogin", [this] { onWindowLogin(); });
}

void LoginLayer::setServerBtnActive(int index) {
    // The choice is static, so it outlasts this screen and entered() can restore it. The chosen
    // button is the disabled one, which also keeps it from being pressed again.
    ServerRow::s_nSelectIndex = index;
    for (int k = 0; k < std::ssize(m_servers); ++k) m_servers[k]->setEnabled(k != index);
}

void LoginLayer::entered() {
    Screen::entered();
    enableTouches({.priority = kTouchPriority, .swallows = false});
    setKeysEnabled(true);
    for (const auto& server : m_servers) server->setVisible(false);
    setServerBtnActive(ServerRow::s_nSelectIndex);
    CUmengGenerate::sharedUmengGenerate()->onGameLoginLoaded();
    CSpriteFileManager::shareSpriteFileManager()->LoadCommonSpriteTextures();
    if (std::string version = Java::kMain.ask<std::string>("getVerion").value_or(""); !version.empty()) {
        m_appVersion->setText("V" + version);
        // The label keeps the dots while the state gets a plain number: "1.2.3" is shown as
        // "V1.2.3" and stored as 123. A text that does not start with a digit after this gives 0.
        std::erase(version, '.');
        clientState().setversion(engine::leadingNumber<int>(version).value_or(0));
    }
    GameMaintenance::request();
    // A channel without a splash logs in at once, and the whole screen is hidden rather than just
    // the button.
    if (!channel().getConfig().splash) {
        channel().login();
        setVisible(false);
    }
    m_window->setVisible(false);
    m_login->setVisible(true);
    clientState().setkzoID(kDeveloperId);
}

void LoginLayer::exited() {
    Screen::exited();
    // Closes the input only if it is editing for this screen; another listener's input stays open.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void LoginLayer::backKeyPressed() {
    CVornGenerate::sharedVornGenerate()->onMoveTaskToBack();
}

bool LoginLayer::touchBegan(const engine::Touch& touch) {
    // Touches are claimed only while the account window is visible. Without the claim, no touch
    // reaches touchEnded().
    if (!m_window->isVisible()) return false;
    if (m_download->worldBox().contains(touch.location)) m_download->setColor(kPressedLink);
    return true;
}

void LoginLayer::touchEnded(const engine::Touch& touch) {
    if (!m_window->isVisible() || !m_download->worldBox().contains(touch.location)) return;
    m_download->setColor(engine::kWhite);
    // The desktop and the phone open no page from here.
    engine::log::info("download page {}", Settings::shared()->downloadPageUrl);
}

void LoginLayer::edit(Field field) {
    m_field = field;
    // The listener is set before the field is shown, so that its answer comes to this object.
    // m_field tells onTextEditFinish() which text was edited, as the callback carries no argument.
    TextFiled::getIntance()->m_pCurrentEvent = this;
    TextFiled::getIntance()->show(field == Field::Password);
}

void LoginLayer::onTextEditFinish() {
    const std::string text = TextFiled::getIntance()->getText();
    // An empty input counts as no change: the earlier text stays, both in the global and on the
    // label.
    if (text.empty()) return;
    if (m_field == Field::Account) {
        g_inputAccount = text;
        return m_account->setText(text);
    }
    g_inputPwd = text;
    // One star stands for each byte, so a character of three bytes in UTF-8 shows as three stars.
    m_password->setText(std::string(text.size(), '*'));
}

void LoginLayer::onWindowLogin() {
    // The typed account and password are required only in account mode; otherwise the channel logs
    // in without a look at them.
    if (s_useAccount) {
        if (g_inputAccount.empty()) return MyToast::sendeToast("请输入帐号！");
        if (g_inputPwd.empty()) return MyToast::sendeToast("请输入密码！");
    }
    channel().login();
}

// Returning the result of a void call ends the case, so none of these falls through to the next.
void LoginLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::PlatformLoginNeeded: return channel().baseLogin();
        case Event::PlatformLoginSucceeded:
            channel().onRequestSendHttpLoginCmd();
            return TestinCrashHelper::setUserInfo(CCommandHandle::GetUserAccount());
        case Event::PlatformLoginFailed: ProgressHUD::hide(); return channel().loginOut();
        case Event::HttpLoginSucceeded:
            // An event without a login record is ignored, as there would be no address to connect
            // to.
            if (const auto* login = data.as<HttpLoginRecord>()) onHttpLoginSucceeded(*login);
            return;
        case Event::HttpLoginFailed:
            showFailure("服务器连接错误", true);
            return CUmengGenerate::sharedUmengGenerate()->onEventLoginHttpServerError(data.number());
        case Event::HttpLoginRefused: return showFailure(data.text(), false);
        default: return;
    }
}

void LoginLayer::onHttpLoginSucceeded(const HttpLoginRecord& login) {
    CCommandHandle::sharedCommondHandle()->onRequestLogin(login.address, login.port, login.vornid, login.nickname);
    auto& store = engine::KeyValueStore::shared();
    // Only the first account is stored: once the key has a text, later logins leave it alone.
    if (store.text(kAccountKey).empty()) store.setText(kAccountKey, CCommandHandle::GetUserAccount());
}

void LoginLayer::showFailure(std::string_view message, bool connection) {
    // A lost connection gives the dialog the LogOut callback and a refusal the Plain one. The
    // channel is logged out in both cases, without waiting for the dialog to be answered.
    QxDialog::show(message, Localization::localizationString("tip_button_ok"),
                   connection ? enumQxDlgCallBackType::LogOut : enumQxDlgCallBackType::Plain);
    channel().loginOut();
}
