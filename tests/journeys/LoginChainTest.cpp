// Each channel's way from the login scene's button, through its web scripts, to the login server.
#include "common/config/Settings.h"
#include "common/device/System.h"
#include "platform/CGameState.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/channel/ChannelManager.h"
#include "support/Journey.h"
#include "ui/dialogs/QxDialog.h"

using testing::IsEmpty;

namespace {

// One parameter of the suite: a channel and the login requests it must make, in order. The strings
// are fmt templates, so braces that belong to the body are doubled, as in the partner channel's
// JSON.
struct Chain {
    ChannelType channel;
    std::vector<std::string> requests;  ///< The script and its body; {device} is the device's id.
};

// Each string is compared whole with the target, one space and the body, so a parameter that
// moves, vanishes or changes its encoding fails the test. The partner's body ends in a newline,
// which is therefore part of its string.
const Chain kChains[] = {
    {ChannelType_Kw,
     {"/vorn_sync_pfh_login.php phonenumber=&password=d47674ac2c7e54972b55dccb0338e717&confirm="
      "&vtoken=d47674ac2c7e54972b55dccb0338e717&opetype=0&svrid=kw_2&ver=20007&devicetype=2&devicetoken={device}"
      "&prisonBreak=0&nickname=新手玩家&usertoken=stand-in-user-token&userAvatar=&userSex=0&channel=10&userAge=28"}},
    {ChannelType_Marsk,
     {"/getMarSkUid.php vtoken=0&userid=0&sessionid=stand-in-session&svrid=2&ver=20007&devicetype=2"
      "&devicetoken={device}&prisonBreak=0&nickname=新手玩家&usertoken=stand-in-user-token&userAvatar=&userSex=0"
      "&channel=11&userAge=28",
      "/vorn_sync_mk_login.php vtoken=0&uid=vorn1000&nickname=%E6%96%B0%E6%89%8B%E7%8E%A9%E5%AE%B6"
      "&sessionid=stand-in-session&svrid=2&ver=20007&devicetype=2&devicetoken={device}&prisonBreak=0"
      "&usertoken=stand-in-user-token&userAvatar=&userSex=0&channel=11&userAge=28"}},
    {ChannelType_Partner,
     {R"(/vorn_sync_3rd_login.php args={{"channel":1,"devicetoken":"{device}","devicetype":"2","nickname":"新手玩家",)"
      R"("thirduid":"vorn1000","thirduserid":"user-vorn1000","token":"stand-in-session","ver":"20007"}})"
      "\n"}},
};

class LoginChain : public Journey, public testing::WithParamInterface<Chain> {
protected:
    // The channel has to be set before a test body launches the app, because it decides which
    // scripts the login goes through.
    LoginChain() { Settings::shared()->channelType = GetParam().channel; }

    /// Only the login's requests carry the device's id.
    std::vector<std::string> loginRequests() const {
        std::vector<std::string> lines;
        for (const standin::WebRequest& request : servers.web().requests()) {
            // Other downloads are passed over by looking for the parameter's name in the body,
            // which works for form fields and JSON alike.
            if (request.body.find("devicetoken") != std::string::npos)
                lines.push_back(request.target + " " + request.body);
        }
        return lines;
    }
};

TEST_P(LoginChain, ReachesTheLoginServerWithOneRequestToEachScript) {
    logIn();
    EXPECT_TRUE(servers.login().isAdmitted());
    // The platform reports the own user to the main menu, which must not start another login.
    waitFor("the platform's users", [&] { return !java.callsOf("onRequestFriendList").empty(); });
    driver.step(1);

    const std::string id = System::getUniqueID();
    // Takes what follows the first space of the id. Without a space, npos + 1 wraps to 0 and the
    // whole id is used.
    const std::string device = id.substr(id.find(' ') + 1);
    std::vector<std::string> expected;
    for (const std::string& request : GetParam().requests)
        expected.push_back(fmt::format(fmt::runtime(request), fmt::arg("device", device)));
    EXPECT_EQ(loginRequests(), expected);
    // The phone channel never asks the platform to log in. For the others, exactly one call also
    // shows that the main menu started no second login.
    EXPECT_EQ(java.callsOf("onRequestVornLogin").size(), GetParam().channel == ChannelType_Kw ? 0u : 1u);
}

TEST_P(LoginChain, WithoutANetworkOnlyTellsThePlayer) {
    java.setNetworkAvailable(false);
    launch();
    waitFor("the login scene", [&] { return driver.find("m_appVersion"); });
    driver.tap("_SeverLoginNone");
    driver.step(1);
    EXPECT_TRUE(QxDialog::isShown());
    EXPECT_THAT(loginRequests(), IsEmpty());
    // The game state has to be back at Idle, or the failed press would still count as a login
    // under way.
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::Idle);

    // The dialog is closed here through the platform's callback instead of its button, and the
    // step gives that call a frame to take effect.
    Native::nativeCloseGamePopDlg();
    driver.step();
    EXPECT_FALSE(QxDialog::isShown());
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique,
// hence the channel's number.
INSTANTIATE_TEST_SUITE_P(Channels, LoginChain, testing::ValuesIn(kChains),
                         [](const auto& test) { return fmt::format("Type{}", static_cast<int>(test.param.channel)); });

}  // namespace
