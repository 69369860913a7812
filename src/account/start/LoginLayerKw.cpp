/*
 * Runs the login scene, from the button or an automatic start to the connection with the login
 * server. startLogin() marks a login as under way and sets two watches, and endLogin() clears them
 * and shows the entries again. Between them, events lead through the platform login, a session
 * check on some channels and the HTTP login, whose record opens the game session. The phone form
 * shares this layout but has handlers of its own, and its results come back through the same
 * events.
 */
#include "account/start/LoginLayerKw.h"

#include "account/start/GameMaintenance.h"
#include "common/config/AppConfig.h"
#include "common/device/JavaClasses.h"
#include "common/text/Localization.h"
#include "engine/core/Numbers.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/analytics/TestinCrashHelper.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/LoginInput.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "state/props/PropManager.h"
#include "state/rooms/TableDataManager.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

namespace {

constexpr std::string_view kDeveloperId = "66685918358684688";
/// Lets the button spring back before the platform's own screen covers the game.
constexpr float kLoginDelaySeconds = 0.1f;
/// A login that has neither failed nor led on by then counts as lost, and the button works again.
constexpr float kLoginPatienceSeconds = 40;

ChannelManager& channel() {
    return *ChannelManager::getIntance();
}

}  // namespace

LoginLayerKw::LoginLayerKw() {
    loadLayout("loginlayer2btn");
    setKeysEnabled(true);
    // Building the scene logs the channel out, so coming back here ends the earlier login.
    channel().loginOut();
}

void LoginLayerKw::bind(LayoutBindings& layout) {
    // The form binds its members and handlers in the same pass, since its windows are part of this
    // layout.
    m_phoneForm.bind(layout);
    layout.member("m_appVersion", m_appVersion);
    layout.member("loginEntries", m_entries);
    layout.handler("_SeverLoginNone", [this] {
        // The timer is set only if no login is under way, so quick presses lead to one login()
        // call.
        if (startLogin()) timers().after("login", kLoginDelaySeconds, [] { channel().login(); });
    });
}

void LoginLayerKw::entered() {
    Screen::entered();
    CUmengGenerate::sharedUmengGenerate()->onGameLoginLoaded();
    CSpriteFileManager::shareSpriteFileManager()->LoadCommonSpriteTextures();
    showVersion();
    GameMaintenance::request();
    // This runs after the version is set and the notice requested, so both are done before a login
    // can begin unasked.
    if (!channel().getConfig().splash) logInUnasked();
    clientState().setkzoID(kDeveloperId);
    clientState().onRequestVipConfig();
}

void LoginLayerKw::logInUnasked() {
    // Comes before login(), so that the watches already run if the channel fails at once.
    startLogin();
    channel().login();
    // With nothing to press, the entries stay hidden until endLogin() brings them back on a
    // failure or a timeout.
    m_entries->setVisible(false);
}

bool LoginLayerKw::startLogin() {
    if (m_loginInFlight) return false;
    m_loginInFlight = true;
    // A login that simply gets no answer raises no event, and this timer is then the only way back
    // to the buttons. It does not log the channel out, unlike giveUp().
    timers().after("patience", kLoginPatienceSeconds, [this] { endLogin(); });
    // A failure at any step brings up the dialog, and the player then needs the buttons to try again.
    timers().everyFrame("failure", [this](float) {
        if (QxDialog::isShown()) endLogin();
    });
    return true;
}

void LoginLayerKw::endLogin() {
    m_loginInFlight = false;
    // Both watches end with the login. The frame watch would otherwise go on calling this for as
    // long as a dialog is shown.
    timers().cancel("patience");
    timers().cancel("failure");
    m_entries->setVisible(true);
}

void LoginLayerKw::showVersion() {
    std::string version = Java::kMain.ask<std::string>("getVerion").value_or("");
    if (version.empty()) return;
    m_appVersion->setText("V" + version);
    // "2.0.1" is shown as "V2.0.1" and stored as 201.
    std::erase(version, '.');
    clientState().setversion(engine::leadingNumber<int>(version).value_or(0));
}

void LoginLayerKw::backKeyPressed() {
    CVornGenerate::sharedVornGenerate()->onMoveTaskToBack();
}

void LoginLayerKw::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::PlatformLoginNeeded: return channel().baseLogin();
        case Event::PlatformLoginSucceeded: return onPlatformLoginSucceeded();
        case Event::PlatformLoginFailed: ProgressHUD::hide(); return giveUp();
        // Follows the session check that onPlatformLoginSucceeded() asks for on one channel type;
        // the event's text is passed on to the platform login.
        case Event::SessionChecked: return channel().onRequestSendHttpLoginPlatformLogin(data.text());
        case Event::HttpLoginRefused: return showFailure(data.text());
        case Event::HttpLoginFailed:
            showFailure("服务器连接错误");
            return CUmengGenerate::sharedUmengGenerate()->onEventLoginHttpServerError(data.number());
        case Event::HttpLoginSucceeded:
            if (const auto* login = data.as<HttpLoginRecord>()) onHttpLoginSucceeded(*login);
            return;
        default: return;
    }
}

void LoginLayerKw::onPlatformLoginSucceeded() {
    // There are three ways on: Marsk has its session checked first and logs in on SessionChecked,
    // Partner logs in directly with an empty text, and other types send the common HTTP login.
    // Only the last goes on to name the user to the crash helper.
    if (channel().getType() == ChannelType_Marsk) return channel().onRequestSendHttpLoginPlatformChecSession();
    if (channel().getType() == ChannelType_Partner) return channel().onRequestSendHttpLoginPlatformLogin("");
    channel().onRequestSendHttpLoginCmd();
    TestinCrashHelper::setUserInfo(CCommandHandle::GetUserAccount());
}

void LoginLayerKw::onHttpLoginSucceeded(const HttpLoginRecord& login) {
    // The session's login is asked for first, and the tables, configuration and props are
    // requested right behind it without waiting for its answer.
    CCommandHandle::sharedCommondHandle()->onRequestLogin(login.address, login.port, login.vornid, login.nickname);
    TableDataManager::getIntance()->request();
    AppConfig::getInstance()->request();
    PropManager::getIntance()->requestConfig();
    channel().requestConfig();
    channel().onLoginSuccess();
    // The automatic login sends the stored number, and nothing was typed for it.
    if (!g_kw_inputAccount.empty()) clientState().setPhoneNumber(g_kw_inputAccount);
}

void LoginLayerKw::showFailure(std::string_view message) {
    QxDialog::show(message, Localization::localizationString("tip_button_ok"), enumQxDlgCallBackType::LogOut);
    // Logging out and freeing the buttons does not wait for the player to close the dialog.
    giveUp();
}

void LoginLayerKw::giveUp() {
    // The one exit for failures: the channel forgets the login before endLogin() allows another.
    channel().loginOut();
    endLogin();
}
