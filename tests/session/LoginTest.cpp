/*
 * Takes the session through login, refusal, kick, lost links and reconnects against a local
 * WireServer. A request leaves through the command hub, the server's bytes are answered by hand,
 * and the checks then look at the scene, the dialog and the link. A login is finished only when
 * the role data follow the short acceptance, and a watchdog ends a try that stalls in between.
 * Time passes only through driver.step, so the tests can stop just before a deadline.
 */
#include "common/device/System.h"
#include "common/text/Localization.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CConnectSocket.h"
#include "session/OnlineEventManager.h"
#include "support/SessionStage.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

namespace {

using namespace testing;

class Login : public SessionStage {
protected:
    // Returns whether the hub sent anything. The step afterwards lets the bytes reach the server
    // before a test reads them.
    bool requestLogin(std::string_view account = "u1001") {
        const bool sent = hub->onRequestLogin(WireServer::kAddress, loginServer.port(), account, "tom");
        driver.step();
        return sent;
    }

    // The full picture of an ended session: the login scene, a dialog with the reason, no progress
    // display left over and a closed link.
    void expectLoggedOutWith(std::string_view text) {
        settle();
        EXPECT_EQ(currentScene(), SceneType::Login);
        EXPECT_TRUE(QxDialog::isShown());
        EXPECT_EQ(driver.text("textLabel"), text);
        EXPECT_FALSE(ProgressHUD::isShown());
        EXPECT_FALSE(isLoginServerConnected());
    }

    static const std::string& text(std::string_view key) { return Localization::localizationString(key); }

    CCommandHandle* hub = CCommandHandle::sharedCommondHandle();
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
};

TEST_F(Login, TheRequestIsSigned) {
    platform->onGetDeviceTokenSuccess("device");
    ASSERT_TRUE(requestLogin());
    // The signature takes 33 bytes from offset 93, 32 hex digits and a zero, and the device token
    // follows at 126. The token therefore has to be known before the login is requested.
    auto wanted = Wire(1, 1, 191).text(6, "u1001").text(55, "tom").u32(88, 1'700'000'000);
    EXPECT_THAT(loginServer.takeMessages(),
                ElementsAre(wanted.text(93, "e76e1befb433c7062e92ada280fc3918").text(126, "device")));
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::TcpLogin);
}

TEST_F(Login, OnlyAKnownCharacterCanRepeatItsLogin) {
    requestLogin();
    loginServer.takeMessages();
    // Without a character id there is nothing to log in again with, so the call without arguments
    // refuses. With an id it sends the shorter form of 129 bytes.
    clientState().role().charID = 0;
    EXPECT_FALSE(hub->onRequestLogin());
    clientState().role().charID = 7;
    EXPECT_TRUE(hub->onRequestLogin());
    driver.step();
    EXPECT_THAT(loginServer.takeMessages(), ElementsAre(SizeIs(129)));
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::TcpLogin);
}

TEST_F(Login, TheAccountIsCutToItsFieldOrTakenFromThePlatform) {
    platform->GetVornMainUserData()->id = "vorn7";
    // The field runs from offset 6 to 55, so 48 characters fit in front of its final zero. An
    // empty account is replaced by the id from the platform.
    for (const auto& [given, sent] : {std::pair{std::string(60, 'a'), std::string(48, 'a')}, {"", "vorn7"}}) {
        requestLogin(given);
        const auto request = loginServer.takeMessages().at(0);
        // The comparison as a C string also proves that the cut name still ends with a zero.
        EXPECT_STREQ(reinterpret_cast<const char*>(&request[6]), sent.c_str());
    }
}

TEST_F(Login, TheRoleDataOpenTheMainMenu) {
    requestLogin();
    loginServer.takeBytes();
    // The progress display is put up by hand so that the test can see the role data take it down.
    ProgressHUD::show();
    events.clear();
    fromLogin(Wire(1, 2, 7));
    // The level is sent as 4 and kept as 5. The single bytes from 185 on are the counters compared
    // below, and 77 at offset 207 is a tournament the player has signed up for.
    auto role = roleData().u16(98, 4).u8(185, 3).u8(194, 2).u8(196, 5).u8(197, 1).u8(198, 6).u32(199, 12);
    fromLogin(role.u32(207, 77).u8(246, 200).u8(248, 9));

    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_FALSE(ProgressHUD::isShown());
    EXPECT_THAT(takeEventIds(), ElementsAre(62, 63, 33, 140));
    EXPECT_THAT(loginServer.takeMessages(), ElementsAre(Wire(2, 59, 6)));
    EXPECT_EQ(state.role().roleName.view(), "tom");
    EXPECT_EQ(+state.role().level, 5);
    EXPECT_THAT((std::array{state.giftsLeft, int(state.tutorialState), state.friendRequestsLeft, state.reliefLeft,
                            state.brokeLine, int(state.getLastBuyId())}),
                ElementsAre(3, 2, 5, 6, 200, 9));
    EXPECT_TRUE(state.isBuyFirstPack() && !state.isBuyFirstYear() && state.isSignUpMtt(77));
    for (const char* file : {"match_sng.xml", "match_mtt.xml", "masterLV.xml"}) {
        EXPECT_THAT(web.requests(), Contains(Field(&WebServer::Request::target, EndsWith(file))));
    }
    // This is longer than a stalled login may take, so a watchdog that was still running would
    // throw the player out of the menu here.
    driver.step(15);
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
}

TEST_F(Login, ARefusalShowsTheServersText) {
    requestLogin();
    // A byte other than 0 at offset 6 refuses the login, and the server's own text follows it.
    fromLogin(Wire(1, 2, 11).u8(6, 3).text(7, "\xB7\xE2\xBA\xC5"));
    expectLoggedOutWith("封号");
}

TEST_F(Login, AKickSaysWhy) {
    // 0 and 1 have texts of their own. Any other reason, here 7, gets the text for a kick with its
    // number added.
    const std::pair<int, std::string> cases[] = {{0, text("loginKickUser_Replace")},
                                                 {1, text("loginKickUser_Kicked")},
                                                 {7, text("loginKickUser_Kicked") + " reason = 7"}};
    for (const auto& [reason, shown] : cases) {
        logIn();
        fromLogin(Wire(1, 5, 7).u8(6, reason));
        expectLoggedOutWith(shown);
        driver.tap("okButton");
    }
}

TEST_F(Login, WithoutANetworkNothingIsSent) {
    java.setNetworkAvailable(false);
    EXPECT_FALSE(requestLogin());
    EXPECT_EQ(driver.text("textLabel"), text("tip_server_disconn2"));
    EXPECT_FALSE(loginServer.isClientConnected());
}

TEST_F(Login, ALoginThatBreaksOrStallsIsNotRetried) {
    requestLogin();
    loginServer.cut();
    expectLoggedOutWith(text("tip_server_disconn"));
    driver.tap("okButton");

    // This time the server accepts but never sends the role data. After 9.5 seconds nothing is
    // shown yet, and half a second more ends the try.
    requestLogin();
    fromLogin(Wire(1, 2, 7));
    driver.step(9.5);
    EXPECT_FALSE(QxDialog::isShown());
    driver.step(0.5);
    expectLoggedOutWith(text("tip_server_disconn"));
}

TEST_F(Login, ACutLinkLogsInAgainOnceAndASecondCutLogsOut) {
    logIn();
    state.setVornID("vorn7");
    platform->setLoginToken("token");
    loginServer.cut();
    settle();
    // The clock is read after the request has left, so the comparison needs it to show the same
    // value that went into the signature.
    const auto ticks = System::getCurrTime();
    auto wanted = Wire(1, 11, 129).u32(6, kOwnId).text(10, "vorn7").text(59, "token").u32(92, ticks);
    wanted.text(96, System::getMD5String(fmt::format("vorn7token{}12345678", ticks)));
    EXPECT_THAT(loginServer.takeMessages(), ElementsAre(wanted));
    EXPECT_TRUE(driver.hasText(text("login_pleaseWait")));

    // The second cut comes before the repeated login is answered. It is not tried again, and the
    // login token is cleared with the session.
    loginServer.cut();
    expectLoggedOutWith(text("tip_server_disconn"));
    EXPECT_EQ(platform->getLoginToken(), "");

    driver.tap("okButton");
    driver.step(15);
    EXPECT_FALSE(QxDialog::isShown()) << "the watchdog of the failed try must not fire later";
    EXPECT_FALSE(loginServer.isClientConnected());
}

TEST_F(Login, AfterAReconnectAtTheTableTheServerHasASecondToReturnTheSeat) {
    logIn();
    enterRoom();
    // Cuts the table's link and answers the new login with the role data. The table must still be
    // on screen at this point.
    const auto reconnect = [&] {
        roomServer.cut();
        settle();
        fromLogin(roleData());
        EXPECT_EQ(currentScene(), SceneType::Table);
    };
    reconnect();
    // The order to return to room 1 comes within the second, so the player is still at the table
    // two seconds later.
    fromLogin(withRoomServer(Wire(2, 20, 41).u32(6, 1).u8(10, 1), 19));
    driver.step(2);
    EXPECT_EQ(currentScene(), SceneType::Table);
    EXPECT_FALSE(ProgressHUD::isShown());

    // This time no order follows the role data, and the player is sent to the main menu when the
    // second is over.
    reconnect();
    driver.step(1);
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_FALSE(ProgressHUD::isShown());
}

TEST_F(Login, MessagesWaitForTheCommonSheetsUnlessTheSessionEnds) {
    logIn();
    // Each frame waits for the sheets, so the messages are handed over between two frames.
    const auto arriveWhileLoading = [&](int gold) {
        CSpriteFileManager::shareSpriteFileManager()->LoadCommonSpriteTextures();
        // The two values differ, so the one that remains shows that the held messages are handled
        // in the order they came.
        CConnectSocket::shared()->onReceiveData(Wire(2, 11, 10).u32(6, gold - 1));
        CConnectSocket::shared()->onReceiveData(Wire(2, 11, 10).u32(6, gold));
    };
    arriveWhileLoading(7);
    EXPECT_EQ(events.count(Event::GoldRefreshed), 0);
    settle();
    EXPECT_EQ(events.count(Event::GoldRefreshed), 2);
    EXPECT_EQ(+state.role().gold, 7u);

    arriveWhileLoading(9);
    // The logout comes before the held messages are handled, so they are dropped and the gold
    // stays at 7.
    OnlineEventManager::onLogOut(false);
    settle();
    EXPECT_EQ(+state.role().gold, 7u);
}

TEST_F(Login, OnlyAFirstLoginIsReportedToJava) {
    logIn();
    platform->GetVornMainUserData()->id = "vorn7";
    platform->setLoginToken("token");
    // The byte at offset 6 marks a first login. The second message leaves it 0 and must not add
    // another report.
    fromLogin(Wire(2, 135, 7).u8(6, 1));
    fromLogin(Wire(2, 135, 7));
    EXPECT_THAT(java.callsOf("sendCreateRole"), ElementsAre("vorn7|token"));
}

}  // namespace
