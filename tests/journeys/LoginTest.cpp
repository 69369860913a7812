// The login scene: failures that lead back to it, the phone account, and the maintenance notice.
#include "activity/signin/SignEvery.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "common/device/System.h"
#include "common/text/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/LoginInput.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

namespace {

class Login : public Journey {
protected:
    // The version label marks the scene as ready for taps. Tests also come here again after a
    // logout or a dismissed failure, so launch() can run more than once in a test.
    void reachLoginScene() {
        launch();
        waitFor("the login scene", [&] { return driver.find("m_appVersion"); });
    }

    void pressLogin() {
        reachLoginScene();
        driver.tap("_SeverLoginNone");
    }

    // Checks the end that login failures share: the message is in a dialog, the wait indicator has
    // gone, and closing the dialog leaves the player on the login scene, ready for another try.
    void dismiss(std::string_view message) {
        waitForText(message);
        driver.step(1);
        EXPECT_TRUE(QxDialog::isShown());
        EXPECT_FALSE(ProgressHUD::isShown());
        driver.tap("okButton");
        driver.step(1);
        EXPECT_EQ(currentScene(), SceneType::Login);
    }

    // Presses the button without launching, so the login scene must already be showing. The
    // player's 123,456 chips read 12.34万 in the main menu: 12.3456 ten-thousands, cut and not
    // rounded to two places.
    void expectLoginWorks() {
        driver.tap("_SeverLoginNone");
        waitForText("12.34万");
    }

    // The tap gives the field the focus, so it has to come before the typing. The short step lets
    // the app take in the text before the caller looks at it.
    void enter(std::string_view field, std::string_view text) {
        driver.tap(field);
        driver.type(text);
        driver.step(0.2);
    }
};

TEST_F(Login, ARefusalShowsItsReason) {
    servers.login().refuseLogin("账号已被封停");
    pressLogin();
    dismiss("账号已被封停");
    // An empty reason lifts the refusal, which would otherwise meet the next attempt as well.
    servers.login().refuseLogin({});
    expectLoginWorks();
}

TEST_F(Login, ASecondPressWhileTheLoginIsUnderWayDoesNothing) {
    pressLogin();
    // The second tap falls early in the login, before any answer has brought up the main menu.
    // Both counts below must stay at 1: one call to the platform and one to the web script.
    driver.step(0.12);
    driver.tap("_SeverLoginNone");
    waitForText("12.34万");
    EXPECT_EQ(java.callsOf("onRequestVornLogin").size(), 1u);
    EXPECT_EQ(servers.web().requests("/vorn_sync_3rd_login.php").size(), 1u);
}

TEST_F(Login, AWebErrorAndAWebRefusalAreShown) {
    logIn();
    const auto requests = servers.web().requests();
    // Finds the login script by its filled args field, so the path need not be written here. The
    // iterator points into the local copy of the requests, which has to outlive it.
    const auto script = std::ranges::find_if(requests, [](auto& request) { return !request.field("args").empty(); });
    ASSERT_NE(script, requests.end());
    const std::string path(script->path());
    driver.tap("onSetting");
    driver.step(1);
    driver.tap("onLogout");

    // The path was learned from a login that worked. Now the same script first fails outright and
    // then answers with a refusal, whose own message must reach the player.
    servers.web().fail(path);
    pressLogin();
    dismiss("服务器连接错误");
    servers.web().answer(path, R"({"flag":1,"errormsg":"登录已过期"})");
    pressLogin();
    dismiss("登录已过期");
    // Without this the script would go on refusing and the last login could not succeed.
    servers.web().restore(path);
    expectLoginWorks();
}

TEST_F(Login, WithoutANetworkThePlayerIsTold) {
    java.setNetworkAvailable(false);
    pressLogin();
    dismiss(Localization::localizationString("tip_server_disconn2"));
    // The network returns while the login scene is still open, so the retry shows that the failure
    // left nothing behind that blocks a new attempt.
    java.setNetworkAvailable(true);
    expectLoginWorks();
}

TEST_F(Login, AKickLeadsBackToTheLoginScene) {
    logIn();
    servers.login().kick();
    dismiss(Localization::localizationString("loginKickUser_Kicked"));
    expectLoginWorks();
}

TEST_F(Login, WhatWaitedForTheMainMenuEndsWithTheSession) {
    logIn();
    driver.tap("onClub");
    waitFor("the club hall", [] { return currentScene() == SceneType::ClubHall; });
    // The sign-in panel belongs to the main menu, so news of it that arrives in the club hall has
    // to wait. The kick then comes before the player returns there.
    servers.login().tellSignIn();
    driver.step(0.5);
    servers.login().kick();
    dismiss(Localization::localizationString("loginKickUser_Kicked"));
    expectLoginWorks();
    // The new session has reached the main menu by now. The extra second gives a panel left over
    // from the old session time to appear, which would be the failure.
    driver.step(1);
    EXPECT_FALSE(driver.findKind<SignEvery>());
}

TEST_F(Login, RoleDataThatNeverComesEndsTheLogin) {
    // The server holds back this one message, so the login gets under way but cannot complete. The
    // app has to end the wait itself with the disconnection text.
    servers.login().withhold(Proto::stInitRole::id);
    pressLogin();
    dismiss(Localization::localizationString("tip_server_disconn"));
    servers.login().release(Proto::stInitRole::id);
    expectLoginWorks();
}

TEST_F(Login, WithoutASplashItNeedsNoTouchUntilItFails) {
    // The configuration is handed out as const, hence the cast. The change must come before the
    // launch, as must the refusal below, because without a splash the login starts with no tap.
    const_cast<ChannelConfig&>(ChannelManager::getIntance()->getConfig()).splash = false;
    servers.login().refuseLogin("服务器维护中");
    reachLoginScene();
    EXPECT_TRUE(CSpriteFileManager::shareSpriteFileManager()->areLoginSheetsLoaded());
    // There is no button while the automatic login runs. After the refusal it must exist, since
    // expectLoginWorks() taps it.
    EXPECT_FALSE(driver.find("_SeverLoginNone"));
    dismiss("服务器维护中");
    servers.login().refuseLogin({});
    expectLoginWorks();
}

TEST_F(Login, TheAutomaticPhoneLoginSendsAndKeepsTheStoredNumber) {
    Settings::shared()->channelType = ChannelType_Kw;
    clientState().setPhoneNumber("13800138000");  // From the last run of the app.
    pressLogin();
    waitForText("12.34万");
    // The last request to the script is the login just made. The number is in it although nothing
    // was typed in this run.
    EXPECT_EQ(servers.web().requests("/vorn_sync_pfh_login.php").back().field("phonenumber"), "13800138000");
    EXPECT_EQ(clientState().getPhoneNumber(), "13800138000") << "for the next run";
}

TEST_F(Login, TheVideoChannelChecksItsSessionFirst) {
    Settings::shared()->channelType = ChannelType_Marsk;
    logIn();
    // The id kept here is the one that the channel's first script hands out and its second script
    // receives as uid.
    EXPECT_EQ(clientState().getMkUid(), servers.player().account);
    EXPECT_EQ(clientState().getversion(), 207);
    EXPECT_TRUE(driver.find("onPressBind"));
}

TEST_F(Login, TheMaintenanceNoticeScrollsAndSkipsBrokenEntries) {
    std::string xml = R"(<Root><t size="30" color="242,201,107" text="停机维护"/><t text="没有字号"/>)";
    // Twelve more lines make the notice taller than its view, so there is something to scroll. The
    // entry without a size comes before them and must not stop them from being read.
    for (int i = 0; i < 12; ++i) xml += R"(<t size="22" color="246,241,228" text="今晚 02:00 至 04:00 停机维护。"/>)";
    servers.web().answer("/res/maintenance.xml", xml + "</Root>");
    reachLoginScene();
    waitForText("停机维护");
    driver.step(1);
    EXPECT_FALSE(driver.hasText("没有字号"));
    saveScreen("maintenance");

    const float atTop = driver.get("scrollIndicator")->position().y;
    driver.get<engine::ScrollView>("container")->scrollToBottom();
    // The y axis points up, so an indicator that has moved down its track has a smaller y.
    EXPECT_LT(driver.get("scrollIndicator")->position().y, atTop);
    driver.tap("onSure");
    driver.step(1);
    expectLoginWorks();
}

TEST_F(Login, AMaintenanceFileWithoutItsRootOpensAnEmptyNotice) {
    reachLoginScene();
    // The first text is well-formed but has another root. The second breaks off inside a tag, so
    // it does not parse. Both must give a panel that opens empty and can still be closed.
    for (const char* xml : {R"(<Other><t size="22" text="停机"/></Other>)", R"(<Root><t size="22" text="停机")"}) {
        routes().account.showMaintenance(xml);
        driver.step(1);
        EXPECT_FALSE(driver.hasText("停机") || driver.find("scrollIndicator")) << xml;
        driver.tap("onSure");
        driver.step(1);
    }
}

class PhoneLogin : public Login {
protected:
    static constexpr const char* kScript = "/vorn_sync_pfh_login.php";

    // Takes each test to the open phone form. The channel is set before the launch, so that the
    // login scene offers the phone login.
    PhoneLogin() {
        Settings::shared()->channelType = ChannelType_Kw;
        reachLoginScene();
        driver.tap("_SeverLoginPhone");
    }

    // Checks the last request sent to the script, so it must follow the login directly.
    // Registering sends operation 2, logging in 5 and a password reset 7. The password travels as
    // its MD5 digest, and the number is kept for the next run.
    void expectLoggedInBy(std::string_view operation, std::string_view password) {
        waitForText("12.34万");
        const auto request = servers.web().requests(kScript).at(servers.web().requests(kScript).size() - 1);
        EXPECT_EQ(request.field("opetype"), operation);
        EXPECT_EQ(request.field("phonenumber"), "13800138000");
        EXPECT_EQ(request.field("password"), System::getMD5String(password));
        EXPECT_EQ(clientState().getPhoneNumber(), "13800138000");
    }

    // Ends where the constructor does, with the phone form open, so one test can go through
    // several logins.
    void logOut() {
        driver.tap("onSetting");
        driver.step(1);
        driver.tap("onLogout");
        reachLoginScene();
        driver.tap("_SeverLoginPhone");
    }
};

TEST_F(PhoneLogin, APlayerRegistersLogsInAndResetsThePassword) {
    // These words join the ones that must not turn up in the log: both passwords, a digest, the
    // code typed below, and the parameter's name, which would betray a logged request body.
    secrets.insert(secrets.end(), {"pw-1a", "pw-2b", System::getMD5String("pw-1a"), "1&a=2", "confirm="});
    driver.tap("_btn_go_register");
    enter("_btn_label_phone_r", "13800138000");
    enter("_btn_label_password_r", "pw-1a");
    driver.tap("_register_get_comfirm");
    waitForText("获取验证码成功");
    driver.step(4);
    enter("_btn_label_confirm_r", "1&a=2");
    saveScreen("register");
    driver.tap("_register_login");
    dismiss("验证码错误");
    // The code contains separators on purpose. Sent unescaped, confirm=1&a=2 would be read as
    // confirm 1 and a second field a, so getting the full text back proves the escaping.
    EXPECT_EQ(servers.web().requests(kScript).back().field("confirm"), "1&a=2");
    enter("_btn_label_confirm_r", "123456");
    driver.tap("_register_login");
    expectLoggedInBy("2", "pw-1a");
    // The placeholder goes once the winners have arrived; a picture taken earlier would vary with
    // the download.
    waitFor("the big winners", [&] { return !driver.find("noHeads"); });
    saveScreen("main_menu_phone_account");

    logOut();
    enter("_btn_label_phone", "13800138000");
    saveScreen("phone_login");
    enter("_btn_label_password", "pw-1a");
    // One star for each of the five characters of pw-1a.
    EXPECT_EQ(driver.text("_label_password"), "*****");
    driver.tap("_btn_login");
    expectLoggedInBy("5", "pw-1a");

    logOut();
    driver.tap("_btn_forgot_password");
    // The reset uses the registration form's fields and button under another title, so the
    // operation number is what tells the two apart on the server.
    EXPECT_EQ(driver.text("_btn_register_login"), "修改密码");
    enter("_btn_label_phone_r", "13800138000");
    enter("_btn_label_password_r", "pw-2b");
    enter("_btn_label_confirm_r", "123456");
    driver.tap("_register_login");
    expectLoggedInBy("7", "pw-2b");
}

TEST_F(PhoneLogin, BadInputIsRefusedAndTheEarlierTextStays) {
    driver.tap("_btn_go_register");
    enter("_btn_label_phone_r", "13800138000");
    // Sixteen characters is the longest password accepted, one fewer than the refused one below.
    enter("_btn_label_password_r", std::string(16, 'a'));
    // The bad phone numbers start with 2, contain a letter or have 12 digits; the password has 17
    // characters and the code 7. Valid text was entered first, so a refusal that overwrote it
    // would show.
    for (const auto& [field, text, toast] : {
             std::tuple("_btn_label_phone_r", "23800138000", "请输入有效手机号"),
             std::tuple("_btn_label_password_r", "12345678901234567", "密码长度不得超过16位"),
             std::tuple("_btn_label_phone_r", "1380013800a", "请输入有效手机号"),
             std::tuple("_btn_label_confirm_r", "1234567", "验证码码长度不得超过6位"),
             std::tuple("_btn_label_phone_r", "138001380001", "请输入有效手机号"),
         }) {
        enter(field, text);
        EXPECT_TRUE(driver.hasText(toast)) << text;
    }
    EXPECT_EQ(g_kw_inputAccount, "13800138000");
    EXPECT_EQ(g_kw_inputPwd, std::string(16, 'a'));
    // No valid code was ever entered, so the refused one must leave this empty.
    EXPECT_EQ(g_kw_inputComfirm, "");
}

TEST_F(PhoneLogin, ARefusedCodeShowsWhyAndTheButtonRestsFor61Seconds) {
    servers.web().answer(kScript, R"({"flag":1,"errormsg":"今日短信已达上限"})");
    driver.tap("_btn_go_register");
    driver.tap("_register_get_comfirm");
    dismiss("今日短信已达上限");
    EXPECT_FALSE(driver.hasText("获取验证码成功"));

    // The countdown's last label still belongs to the rest: a tap at 0s is turned away with a
    // message and sends nothing. After the 1.1 seconds that follow, the button has its first label
    // back and works again.
    waitFor(
        "the last second", [&] { return driver.text("_btn_get_confirm") == "0s"; }, 60);
    driver.tap("_register_get_comfirm");
    EXPECT_TRUE(driver.hasText("发送验证码过于频繁，请稍后再试"));
    driver.step(1.1);
    // The refused tap added no request, so the first one is still the only one.
    EXPECT_EQ(servers.web().requests(kScript).size(), 1u);
    EXPECT_EQ(driver.text("_btn_get_confirm"), "获取验证码");
    driver.tap("_register_get_comfirm");
    waitFor("a second request", [&] { return servers.web().requests(kScript).size() == 2; });
}

// A code asked for and left unused is no part of the next login: the quick login sends the stored number, and logs in.
TEST_F(PhoneLogin, TheQuickLoginAfterAnUnusedCodeLogsIn) {
    driver.tap("_btn_go_register");
    enter("_btn_label_phone_r", "13800138000");
    driver.tap("_register_get_comfirm");
    waitForText("获取验证码成功");
    driver.tap("_btn_close_wregister");
    driver.tap("_SeverLoginNone");
    waitForText("12.34万");
    // Operation 0 is the quick login. The request for the code went to the same script earlier,
    // hence the look at the last request.
    EXPECT_EQ(servers.web().requests(kScript).back().field("opetype"), "0");
}

// A request for a code that fails ends the wait with the failure, as a login's does, and not after the wait
// indicator's patience.
TEST_F(PhoneLogin, AFailedCodeRequestEndsTheWaitAtOnce) {
    servers.web().fail(kScript);
    driver.tap("_btn_go_register");
    driver.tap("_register_get_comfirm");
    // The error has to come up within the ordinary wait for a text, and dismiss() also checks that
    // the wait indicator has gone.
    dismiss("服务器连接错误");
}

}  // namespace
