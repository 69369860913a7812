/*
 * Follows a login from the first tap to the first message at the TCP login server, once for each
 * kind of channel. The test takes the place of the login scene: each event that arrives triggers
 * the next request, until the web login's answer names the address and port of the local wire
 * server. The web answers, the events and the driver's steps thus form one chain, and a missing
 * link shows up as a timeout in the driver.
 */
#include "app/AppDelegate.h"
#include "common/config/Settings.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/channel/ChannelManager.h"
#include "session/CCommandHandle.h"
#include "state/features/WebRecords.h"
#include "support/EventRecorder.h"
#include "support/Stage.h"
#include "support/WebServer.h"
#include "support/WireServer.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Chain {
    ChannelType channel;
    std::vector<std::string> scripts;  ///< The last one is the login.
    std::string loginField;            ///< What the step before it has handed on.
};

class LoginChain : public Stage, public testing::WithParamInterface<Chain> {
protected:
    LoginChain() {
        // Address and channel type are set before the services start and before the channel
        // manager is first used, since the channel is chosen by this type.
        Settings::shared()->useWebServer(web.url());
        Settings::shared()->channelType = GetParam().channel;
        AppDelegate::startServices();
        loadSheets();
        web.answer("/getMarSkUid.php", R"({"flag":0,"uid":"uid77"})");
        // The doubled braces are fmt's way of writing single ones. Only the empty pair after
        // login_port is filled, with the port that the wire server listens on.
        web.answer(
            GetParam().scripts.back(),
            fmt::format(
                R"({{"flag":0,"vtoken":"t","login_ip":"127.0.0.1","login_port":{},"vornid":"vorn1000","nickname":"n"}})",
                loginServer.port()));
        events.inspect = actAsLoginScene;
    }

    // The video channel checks its session first and gets a SessionChecked event whose text is the
    // uid for the login. The others go straight to the web login, and its record leads on to the
    // TCP login.
    static void actAsLoginScene(Event id, const EventData& data) {
        ChannelManager* channel = ChannelManager::getIntance();
        if (id == Event::PlatformLoginSucceeded) {
            channel->getType() == ChannelType_Marsk ? channel->onRequestSendHttpLoginPlatformChecSession()
                                                    : channel->onRequestSendHttpLoginCmd();
        } else if (id == Event::SessionChecked) {
            channel->onRequestSendHttpLoginPlatformLogin(data.text());
        } else if (const auto* login = data.as<HttpLoginRecord>()) {
            CCommandHandle::sharedCommondHandle()->onRequestLogin(login->address, login->port, login->vornid,
                                                                  login->nickname);
        }
    }

    WebServer web;
    WireServer loginServer;
    EventRecorder events;
};

}  // namespace

TEST_P(LoginChain, ReachesTheLoginServer) {
    ChannelManager::getIntance()->login();
    EXPECT_EQ(ProgressHUD::isShown(), GetParam().channel == ChannelType_Kw);
    std::vector<Wire> messages;
    // takeMessages is assigned inside the condition because the messages have to be kept for the
    // checks that follow.
    ASSERT_TRUE(driver.stepUntil([&] { return !(messages = loginServer.takeMessages()).empty(); }));
    // The length of 14 is six leading bytes plus the eight of "vorn1000". Without it the string
    // would end at the first zero byte.
    EXPECT_THAT(std::string(messages[0].begin(), messages[0].end()),
                testing::StartsWith(std::string("\1\1\0\0\0\0vorn1000", 14)));
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::TcpLogin);

    std::vector<std::string> scripts;
    for (const WebServer::Request& request : web.requests()) scripts.push_back(request.target);
    EXPECT_EQ(scripts, GetParam().scripts);
    // Shows that the result of the step before was used, for example the uid77 from the session
    // check in the video channel's login.
    EXPECT_THAT(web.requests().back().body, HasSubstr(GetParam().loginField));
}

TEST_P(LoginChain, WithoutANetworkOnlyTellsThePlayer) {
    // The network goes away before the login starts, so the player sees a message while no request
    // is sent and the state stays Idle.
    java.setNetworkAvailable(false);
    ChannelManager::getIntance()->login();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("网络"));
    EXPECT_THAT(web.requests(), IsEmpty());
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::Idle);

    Native::nativeCloseGamePopDlg();
    driver.step();
    EXPECT_FALSE(QxDialog::isShown());
}

// Each chain lists its scripts in the order of the requests. The test name is built from the
// channel's number, which is different for each entry, as gtest requires unique names.
INSTANTIATE_TEST_SUITE_P(
    Channels, LoginChain,
    testing::Values(Chain{ChannelType_Kw, {"/vorn_sync_pfh_login.php"}, "&svrid=kw_2&"},
                    Chain{ChannelType_Marsk, {"/getMarSkUid.php", "/vorn_sync_mk_login.php"}, "&uid=uid77&"},
                    Chain{ChannelType_Partner, {"/vorn_sync_3rd_login.php"}, R"("thirduid":"vorn1000")"}),
    [](const auto& test) { return fmt::format("Type{}", static_cast<int>(test.param.channel)); });
