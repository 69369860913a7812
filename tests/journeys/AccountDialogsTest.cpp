// The small dialogs of the account: the name, the password, redeem codes, help, about, customer service and binding.
#include <algorithm>

#include "account/dialogs/CFeedbackLayer.h"
#include "account/dialogs/HelpText.h"
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "platform/channel/ChannelType.h"
#include "proto/Role.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "table/tutorial/CGuideManager.h"
#include "ui/dialogs/QxDialog.h"

namespace {

class AccountDialogs : public Journey {
protected:
    using Journey::Journey;

    // The step gives the client time to act on the tap. Where a test looks for a brief message
    // right after the tap, it passes 0.2 instead of the full second.
    void tapAndWait(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }

    // Typing replaces what the field held: in the password test the old password is entered twice,
    // and the request carries the second text alone. The field checks its text on entry, so a
    // refusal can be looked for as soon as this returns.
    void enter(std::string_view field, std::string_view text) {
        driver.tap(field);
        driver.type(text);
        driver.step(0.2);
    }

    // Logs in by itself, so a test that starts here sets up its player and servers beforehand and
    // makes no logIn call of its own.
    void openSettings() {
        logIn();
        tapAndWait("onSetting");
    }

    // Counts what reached the login server, so 0 shows that the dialog settled the matter without
    // sending.
    auto nameRequests() { return servers.login().requests().count<Proto::stChangeNameC>(); }
    // Returns the requests recorded up to this call; a test calls it again after each further
    // step.
    std::vector<standin::WebRequest> passwordRequests() { return servers.web().requests("/vorn_pcuser_changepw.php"); }
};

TEST_F(AccountDialogs, ALongNameLeftAsItIsIsNotRenamedToItsCutForm) {
    // At 32 bytes the name is at the limit that the next test sees accepted, so only its width on
    // the screen can make the dialog cut it.
    const std::string longName(32, 'W');
    servers.player().name = longName;
    logIn();
    tapAndWait("_onModifyName");
    saveScreen("name_dialog");
    EXPECT_NE(driver.text("_textWrite"), longName) << "the name should show cut";
    // OK has to compare the full name, not the cut text on the label. If it took the label, the
    // untouched name would count as changed and the player would be renamed to the cut form.
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("名字没有改动！"));
    EXPECT_EQ(nameRequests(), 0);
    EXPECT_EQ(clientState().role().roleName.view(), longName);
}

TEST_F(AccountDialogs, ANameIsCheckedByBytesAndCharactersAndReachesTheServerAsTyped) {
    logIn();
    tapAndWait("_onModifyName");
    const std::string twentyCharacters = "一二三四五六七八九十";  // 30 bytes
    // The cases part the two limits. 33 letters break both, and 21 letters are few bytes but more
    // than 20 characters. The last has just 10 + 2 + 8 = 20 characters but 30 + 2 + 24 = 56 bytes,
    // so only the limit of 32 bytes refuses it.
    for (const auto& [typed, refusal] :
         {std::pair<std::string, const char*>{std::string(33, 'a'), "昵称过长，请输入短一些"},
          {std::string(21, 'a'), "昵称过长，请输入短一些"},
          {twentyCharacters + "ab" + "一二三四五六七八", "昵称过长，请输入短一些"}}) {
        enter("keybroad", typed);
        EXPECT_TRUE(driver.hasText(refusal)) << typed;
    }
    const std::string accepted = twentyCharacters + "ab";  // 32 bytes, 12 characters
    enter("keybroad", accepted);
    EXPECT_EQ(driver.text("_textWrite"), accepted);
    tapAndWait("onOK");
    driver.step(1);
    EXPECT_EQ(nameRequests(), 1);
    // The same name has to stand in three places: in the dialog before OK, at the server, and in
    // the client's own role after the answer.
    EXPECT_EQ(servers.player().name, accepted);
    EXPECT_EQ(clientState().role().roleName.view(), accepted);
    EXPECT_FALSE(driver.find("keybroad"));
}

TEST_F(AccountDialogs, AnEmptyNameIsRefusedAndTheSameNameSendsNothing) {
    logIn();
    tapAndWait("_onModifyName");
    enter("keybroad", "");
    enter("keybroad", servers.player().name);
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("名字没有改动！"));
    EXPECT_EQ(nameRequests(), 0);
}

TEST_F(AccountDialogs, ThePasswordFormCarriesEveryCharacterAndTheServerDecides) {
    openSettings();
    tapAndWait("onModifyPwd");
    // With all three fields empty, the old password is the first thing asked for.
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("请输入旧密码！"));

    enter("onWrite1", "wrong");
    // In a form body & parts the fields, = parts name from value, + stands for a space and % opens
    // an escape. Sent unescaped, this password would arrive cut or changed, so the check on passwd
    // below needs right escaping.
    const std::string awkward = "a&b+c%d=e f";
    enter("onWrite2", awkward);
    enter("onWrite3", "mismatch");
    EXPECT_TRUE(driver.hasText("两次密码输入不匹配，请重新输入！"));
    // The mismatch was already reported on entry. OK refuses it again with a message of its own,
    // and nothing is sent.
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("请确保两次的新密码相同！"));
    enter("onWrite3", awkward);
    saveScreen("password_dialog");
    // The form is now sound in itself, so this is the first request sent; whether the old password
    // is right is known only to the server.
    tapAndWait("onOK");
    EXPECT_TRUE(driver.hasText("旧密码错误"));
    EXPECT_TRUE(driver.find("onWrite1")) << "a refusal keeps the dialog";

    enter("onWrite1", "veziv123");
    tapAndWait("onOK");
    // Two requests: the one with the wrong old password and the one with the right one. The empty
    // form and the mismatch sent none. The assertion also guards back(), which must not be called
    // on an empty vector.
    ASSERT_EQ(passwordRequests().size(), 2u);
    const standin::WebRequest request = passwordRequests().back();
    EXPECT_EQ(request.field("account"), servers.player().account);
    EXPECT_EQ(request.field("passwd"), awkward);
    EXPECT_EQ(request.field("oldpasswd"), "veziv123");
    EXPECT_TRUE(driver.hasText("密码修改成功"));
    driver.step(1);
    EXPECT_FALSE(driver.find("onWrite1"));
}

TEST_F(AccountDialogs, ALongPasswordShowsAtMost32StarsAndANewOneNeedsItsRepeatAgain) {
    openSettings();
    tapAndWait("onModifyPwd");
    enter("onWrite1", std::string(40, 'x'));
    // Only the display is limited: 40 letters show as 32 stars.
    EXPECT_EQ(driver.text("_textWrite1"), std::string(32, '*'));
    enter("onWrite2", "abc");
    enter("onWrite3", "abc");
    // The repeat matched until now. Changing the new password afterwards must undo that match, or
    // OK would send a password that the player typed only once.
    enter("onWrite2", "abcd");
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("请确保两次的新密码相同！"));
    EXPECT_TRUE(passwordRequests().empty());
}

TEST_F(AccountDialogs, ARedeemCodeOf32BytesIsSentAndTheServerAnswers) {
    openSettings();
    tapAndWait("onSetLayer2");
    tapAndWait("onOK", 0.2);
    EXPECT_TRUE(driver.hasText("请输入内容"));
    enter("onWrite", std::string(33, '9'));
    EXPECT_TRUE(driver.hasText("不能超过32位！"));
    // One byte fewer than the refused text. The request below must hold all 32, with none lost to
    // a terminator or a cut.
    enter("onWrite", std::string(32, '9'));
    tapAndWait("onOK");
    // The empty form and the code of 33 bytes sent nothing, so this is the only request, and
    // last() has one to return.
    ASSERT_EQ(servers.login().requests().count<Proto::stRedeemCodeC>(), 1);
    EXPECT_EQ(servers.login().requests().last<Proto::stRedeemCodeC>()->code.view(), std::string(32, '9'));
    EXPECT_TRUE(driver.hasText("兑换码无效或已被使用"));

    // Read after the refused code and before the good one, so the difference at the end is the
    // gain of the good code alone.
    const auto chips = clientState().role().chips;
    tapAndWait("onClear", 0.2);
    EXPECT_EQ(driver.text("_textWrite"), "");
    enter("onWrite", "VEZIV2026");
    saveScreen("redeem_dialog");
    tapAndWait("onOK");
    EXPECT_TRUE(driver.hasText("兑换成功，获得8888筹码"));
    // The unary plus hands EXPECT_EQ a plain value; the macro binds its arguments by reference.
    EXPECT_EQ(+clientState().role().chips, chips + 8'888);
}

TEST_F(AccountDialogs, HelpShowsItsTextAndItsButtonsReachTheirPlaces) {
    openSettings();
    tapAndWait("onHelp");
    EXPECT_TRUE(driver.hasText("德州扑克的玩法"));
    EXPECT_FALSE(driver.find("vornBtn"));
    saveScreen("help");
    tapAndWait("onFeedBackClick");
    EXPECT_EQ(java.callsOf("onGotoFeedBack").size(), 1u);
    // The box is that of the parent of bg, in window coordinates, so the touch lands 60 beyond its
    // edge however the window is laid out.
    const engine::Rect box = driver.get("bg")->parent()->worldBox();
    driver.touch({box.x + box.width / 2, box.y - 60});
    driver.step(0.5);
    EXPECT_TRUE(driver.find("GuildBtn")) << "the help panel's margin is wider than the about panel's";
    // The touch left the panel open, so here it is the back key that closes it; the settings below
    // are then in reach for the second onHelp.
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.find("GuildBtn"));

    tapAndWait("onHelp");
    // The button leaves the dialogs altogether: the guide runs in the table scene, and the flag
    // records that it was started from help.
    tapAndWait("GuildBtn");
    EXPECT_TRUE(clientState().tutorialStartedFromHelp);
    EXPECT_TRUE(CGuideManager::shareGuideManager()->isRunning());
    EXPECT_EQ(currentScene(), SceneType::Table);
}

TEST_F(AccountDialogs, AboutIgnoresTheBackKeyAndClosesByATouchFarBesideIt) {
    openSettings();
    tapAndWait("onAbout");
    EXPECT_TRUE(driver.hasText("维兹夫德州扑克"));
    saveScreen("about");
    driver.back();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("维兹夫德州扑克"));
    const engine::Rect box = driver.get("bg")->parent()->worldBox();
    // The two touches bracket the margin: 30 outside the edge still counts as on the panel, 60
    // closes it. The help panel stays open at the same 60.
    driver.touch({box.x + box.width / 2, box.y - 30});
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("维兹夫德州扑克")) << "within the margin";
    driver.touch({box.x + box.width / 2, box.y - 60});
    driver.step(0.5);
    EXPECT_FALSE(driver.hasText("维兹夫德州扑克"));
}

TEST_F(AccountDialogs, CustomerServiceReachesTheJavaSide) {
    logIn();
    tapAndWait("onCustomer");
    saveScreen("customer_service");
    tapAndWait("oncall", 0.2);
    tapAndWait("onqq", 0.2);
    tapAndWait("onvorn", 0.2);
    EXPECT_TRUE(driver.hasText("已复制到剪切板"));
    // Comparing whole vectors checks the argument and also that each tap made exactly one call.
    EXPECT_EQ(java.callsOf("callCustomer"), std::vector<std::string>{"400-820-5566"});
    EXPECT_EQ(java.callsOf("openQQ"), std::vector<std::string>{"800057739"});
    EXPECT_EQ(java.callsOf("copyVorn"), std::vector<std::string>{"66685918"});
    EXPECT_THAT(java.analyticsEvents(), testing::Contains("OpenService"));
    driver.touch({20, 20});
    driver.step(1);
    EXPECT_FALSE(driver.find("oncall"));
}

TEST_F(AccountDialogs, TheFeedbackFormWantsATextAndHandsItOnWithItsKind) {
    logIn();
    ASSERT_TRUE(ScreenTable::shared().open("CFeedbackLayer"));
    driver.step(1);
    // The disabled button marks the kind now chosen. Choosing another kind enables it again, which
    // is how the test sees the change below.
    EXPECT_FALSE(driver.get<engine::Button>("m_btnPay")->isEnabled());
    tapAndWait("onOkClick", 0.2);
    EXPECT_TRUE(driver.hasText("请输入反馈"));
    EXPECT_TRUE(java.callsOf("onFeedBack").empty());
    tapAndWait("onSuggestQtClick", 0.2);
    EXPECT_TRUE(driver.get<engine::Button>("m_btnPay")->isEnabled());
    enter("input", "牌桌上的按钮太小了");
    saveScreen("feedback");
    // Asks for the events anew on each call, so the same lambda gives the count before and after
    // the form is sent.
    const auto feedbacks = [&] { return std::ranges::count(java.analyticsEvents(), "OpenFeedBackDlg"); };
    EXPECT_EQ(feedbacks(), 0) << "an empty feedback reached the platform";
    tapAndWait("onOkClick");
    EXPECT_FALSE(driver.find("onOkClick"));
    EXPECT_EQ(feedbacks(), 1);

    ASSERT_TRUE(ScreenTable::shared().open("CFeedbackLayer"));
    driver.step(1);
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.find("onOkClick")) << "the back key closes the form";
}

class Binding : public AccountDialogs {
protected:
    void openBinding() {
        // Set before logIn, so the client is on this channel by the time the binding button is
        // tapped.
        Settings::shared()->channelType = ChannelType_Marsk;
        logIn();
        tapAndWait("onPressBind");
    }
};

TEST_F(Binding, TheNumberAndTheCodeAreCheckedAndAGoodNumberIsStoredAtOnce) {
    openBinding();
    // Each number breaks one rule: the first has 12 digits, the second ends in a letter, the third
    // has 11 digits but does not begin with 1.
    for (const char* bad : {"123456789012", "1380013800a", "23800138000"}) {
        enter("_btn_label_phone_bd", bad);
        EXPECT_TRUE(driver.hasText("请输入有效手机号")) << bad;
    }
    enter("_btn_label_confirm_bd", "1234567");
    EXPECT_TRUE(driver.hasText("请输入有效验证码"));
    enter("_btn_label_confirm_bd", "123456");
    // The code is well formed now, so what stops the binding is the number: the refused ones were
    // not kept as input.
    tapAndWait("_btn_sure_binding", 0.2);
    EXPECT_TRUE(driver.hasText("请输入帐号"));
    enter("_btn_label_phone_bd", "13800138000");
    // The number is in the client state as soon as it is entered, before a code is asked for or
    // the binding is confirmed.
    EXPECT_EQ(clientState().getPhoneNumber(), "13800138000");
    enter("_btn_label_password_bd", std::string(17, 'p'));
    EXPECT_TRUE(driver.hasText("密码长度不得超过16位"));
    enter("_btn_label_password_bd", "secret");
    EXPECT_EQ(driver.text("_label_password_bd"), "******");
    saveScreen("binding");
}

TEST_F(Binding, TheCodeIsAskedForOnceAMinute) {
    openBinding();
    enter("_btn_label_phone_bd", "13800138000");
    tapAndWait("_register_get_comfirm");
    // One second has passed since the tap, so a countdown from 60 stands at 59.
    EXPECT_EQ(driver.text("_bind_get_confirm"), "59s");
    tapAndWait("_register_get_comfirm", 0.2);
    EXPECT_TRUE(driver.hasText("发送验证码过于频繁，请稍后再试"));
    saveScreen("binding_countdown");
    // With the 1.2 seconds already stepped this passes the full minute, and the label offers the
    // code again.
    driver.step(60);
    EXPECT_EQ(driver.text("_bind_get_confirm"), "获取验证码");
    tapAndWait("_register_get_comfirm", 0.2);
    const auto codeRequests = [&] {
        // Counts only requests whose opetype is 1, picked out by the projection, so other requests
        // to the same page would not disturb the result.
        return std::ranges::count(servers.web().requests("/BindPhone.php"), std::string("1"),
                                  [](const auto& request) { return request.field("opetype"); });
    };
    // The first and the third tap; the one during the countdown sent nothing.
    EXPECT_EQ(codeRequests(), 2);
}

TEST_F(Binding, AWrongCodeIsRefusedInADialogAndARightOneLogsOut) {
    openBinding();
    enter("_btn_label_phone_bd", "13800138000");
    enter("_btn_label_confirm_bd", "654321");
    tapAndWait("_btn_sure_binding");
    // The refusal depends on the server's answer, so the test waits for the dialog rather than for
    // a fixed time.
    waitFor("the refusal", [] { return QxDialog::isShown(); });
    EXPECT_TRUE(driver.hasText("验证码错误"));
    saveScreen("binding_refused");
    driver.tap("okButton");
    enter("_btn_label_confirm_bd", "123456");
    tapAndWait("_btn_sure_binding", 0.5);
    waitForText("绑定成功,返回登入界面");
    // The message is shown first and the scene changes later, so at this moment the player must
    // not be at the login yet.
    EXPECT_NE(currentScene(), SceneType::Login);
    driver.step(1.5);
    waitFor(
        "the login scene", [] { return currentScene() == SceneType::Login; }, 5);
    // Logging out has to clear the number that was stored on entry, or the next player to log in
    // would find it.
    EXPECT_EQ(clientState().getPhoneNumber(), "");
}

TEST(HelpText, RunsTakeTheirSizeAndColourAsTheFileHasThem) {
    std::vector<TextType> runs;
    help::appendRuns(engine::XmlElement::parse(R"(<helptxt>
        <item fsize="12" clr1="300" clr2="0x10" clr3="010" clr4="255">small</item>
        <item fsize="0x20" font="bold">big</item>
        <item/>
    </helptxt>)"),
                     "test", runs);
    ASSERT_EQ(runs.size(), 3u);
    // The file says 12 but the run gets 20, while the 0x20 of the next item is read as hexadecimal
    // and stays 32.
    EXPECT_EQ(runs[0].size, 20);
    // Colours are read with C prefixes and kept in a byte: 300 - 256 = 44, 0x10 = 16, and 010 is
    // octal, so 8.
    EXPECT_EQ(runs[0].color, (engine::Color{44, 16, 8, 255}));
    EXPECT_EQ(runs[1].size, 32);
    EXPECT_EQ(runs[1].font, "bold");
    // An item with no attributes and no text still makes a run, so the runs keep step with the
    // items.
    EXPECT_EQ(runs[2].text, "");
}

TEST(HelpText, AFileOfAnotherKindGivesNoRunsAndALogLine) {
    std::vector<TextType> runs;
    // The path serves only the log line here, as the document is handed over already parsed.
    help::appendRuns(engine::XmlElement::parse("<notes><item fsize=\"24\">text</item></notes>"), "Text/help.xml", runs);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(LogWatch::contains("Text/help.xml has the root notes"));
    help::readRuns("Text/missing.xml", runs);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(LogWatch::contains("can not read xml file: Text/missing.xml"));
}

class DialogsAtWidth : public testing::WithParamInterface<int>, public AccountDialogs {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be read here.
    // The inherited Journey constructor takes it as the window's width.
    DialogsAtWidth() : AccountDialogs(static_cast<float>(GetParam())) {}
};

TEST_P(DialogsAtWidth, BindingAndHelpFitTheWindow) {
    Settings::shared()->channelType = ChannelType_Marsk;
    logIn();
    tapAndWait("onPressBind");
    enter("_btn_label_phone_bd", "13800138000");
    // The width is part of the name, so the runs do not overwrite each other's pictures.
    saveScreen(fmt::format("binding_{}", GetParam()));
    tapAndWait("_btn_close_binding");
    tapAndWait("onHelp");
    saveScreen(fmt::format("help_{}", GetParam()));
    EXPECT_TRUE(driver.hasText("德州扑克的玩法"));
}

INSTANTIATE_TEST_SUITE_P(Widths, DialogsAtWidth, testing::Values(960, 1400));

}  // namespace
