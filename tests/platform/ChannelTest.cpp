#include "common/config/ServerUrls.h"
#include "common/device/System.h"
#include "engine/core/Clock.h"
#include "platform/CGameState.h"
#include "platform/PlatformFixture.h"
#include "platform/bridge/CallData.h"
#include "platform/channel/LoginInput.h"
#include "state/DataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ChannelLogin = PlatformFixture;
using Orders = PlatformFixture;
using ChannelServices = PlatformFixture;

namespace {

// The token is the unique id without its first character. The check for an empty id is needed
// because substr(1) throws on an empty string.
std::string deviceToken() {
    const std::string id = System::getUniqueID();
    return id.empty() ? id : id.substr(1);
}

std::string deviceFields() {
    return "ver=20007&devicetype=2&devicetoken=" + deviceToken() + "&prisonBreak=0";
}

std::string userFields(int channel) {
    return fmt::format("usertoken=stand-in-user-token&userAvatar=&userSex=0&channel={}&userAge=28", channel);
}

// Device fields, the default nickname and user fields, in the order in which several scripts
// expect them. A request that places its own nickname earlier has to join the two outer parts
// itself.
std::string commonTail(int channel) {
    return deviceFields() + "&nickname=新手玩家&" + userFields(channel);
}

}  // namespace

TEST_F(ChannelLogin, APhoneLoginSendsDigestsAndTheNumberThatFitsTheOperation) {
    ChannelManager& channel = channelOfType(ChannelType_Kw);
    clientState().setPhoneNumber("13800000000");
    clientState().setKwToken("abc");
    clientState().setVornID("vorn1000");
    channel.onRequestSendHttpLoginCmdKw();
    // The state changes within the call, before any answer can have come.
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::HttpLogin);

    // The typed values contain characters with a meaning in a form body. The plus becomes %2B, the
    // space becomes +, and the & in the confirmation becomes %26, so "12&opetype=7" stays one
    // value and cannot add a second opetype.
    g_kw_inputAccount = "+86 139";
    g_kw_inputPwd = "abc";
    g_kw_inputComfirm = "12&opetype=7";
    // The operation decides which number is sent. The first request took the stored 13800000000;
    // this one takes the typed account although the stored number is still there. It also goes to
    // another script and ends with the bindid.
    clientState().setOpetype(PhoneOperation::BindPhone);
    ServerRow::s_nSelectIndex = 0;
    channel.onRequestSendHttpLoginCmdKw();

    // Password and token are both "abc" in the second request, so the same digest stands in both
    // fields. Neither goes out as typed.
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_THAT(
        webRequests(),
        ElementsAre("/vorn_sync_pfh_login.php "
                    "phonenumber=13800000000&password=d47674ac2c7e54972b55dccb0338e717&confirm=&vtoken=" +
                        abc + "&opetype=0&svrid=kw_2&" + commonTail(10),
                    "/vorn_sync_kw_login.php phonenumber=%2B86+139&password=" + abc +
                        "&confirm=12%26opetype=7&vtoken=" + abc + "&opetype=6&" + commonTail(10) + "&bindid=vorn1000"));
}

TEST_F(ChannelLogin, TheVideoPlatformChecksTheSessionFirst) {
    ChannelManager& channel = channelOfType(ChannelType_Marsk);
    Native::nativePlatLoginSuccess("s/1", "小 王");
    // The callback is queued, so the session and nickname are there only after the timers have
    // run.
    settle();
    channel.onRequestSendHttpLoginPlatformChecSession();
    // Asking for the session check leaves the state at Idle, unlike the phone login, which moves
    // to HttpLogin at once.
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::Idle);
    channel.onRequestSendHttpLoginPlatformLogin("77");
    EXPECT_THAT(
        webRequests(),
        ElementsAre("/getMarSkUid.php vtoken=0&userid=0&sessionid=s%2F1&svrid=2&" + commonTail(11),
                    "/vorn_sync_mk_login.php vtoken=0&uid=77&nickname=%E5%B0%8F+%E7%8E%8B&sessionid=s%2F1&svrid=2&" +
                        deviceFields() + "&" + userFields(11)));
}

TEST_F(ChannelLogin, ThePartnersJsonGoesOutWithTheDeviceAdded) {
    // The first text has its keys out of order, a number as an id and a nickname with &, + and %.
    // It goes out with sorted keys and those three characters escaped, while the JSON punctuation
    // and the Chinese characters stay as they are.
    for (const char* json :
         {R"({"z":[1],"thirduid":"u","thirduserid":9,"channel":5,"nick":"甲&乙+100%"})", "{}", "[1]", "{broken"}) {
        Native::nativePlatLoginSuccessJson(json);
        settle();
        ChannelManager::getIntance()->onRequestSendHttpLoginCmd();
    }
    const std::string script = "/vorn_sync_3rd_login.php args=";
    EXPECT_THAT(
        webRequests(),
        ElementsAre(
            script + R"({"channel":5,"devicetoken":")" + deviceToken() +
                R"(","devicetype":"2","nick":"甲%26乙%2B100%25","thirduid":"u","thirduserid":9,"ver":"20007","z":[1]})"
                "\n",
            script + "null\n", script + "null\n"));

    // The order still uses the ids of the first text: channel 5, user "u", and the number 9 as the
    // string "9". The useless texts that followed have not wiped them.
    ChannelManager::getIntance()->payProp(0);
    EXPECT_EQ(
        webRequests().back(),
        R"(/createOrder.php args={"channelID":5,"itemID":"com.quisel.game.qelt.31","uid":"9","userID":"u","vornid":""})"
        "\n");
}

TEST_F(Orders, AreTwoSecondsApartAndNameAProductOfTheTable) {
    ChannelManager& channel = channelOfType(ChannelType_Marsk);
    clientState().setKwAccount("42");
    clientState().setVornID("v");
    // Cards outside the table send nothing and do not start the pause either, since card 0 goes
    // out straight afterwards.
    for (const int outside : {-1, 7}) channel.payCards(outside);
    // The clock moves one second after each card. Card 0 is ordered at second 0, card 1 at second
    // 1 is too early and is dropped, and card 6 at second 2 is ordered again, which gives the
    // products ending in 27 and 29.
    for (const int card : {0, 1, 6}) {
        channel.payCards(card);
        engine::Clock::advance(1);
    }
    ServerRow::s_nPlatformSelectIndex = 4;
    // Five seconds are well past the pause, so the pause cannot be the reason that the next call
    // sends no order.
    engine::Clock::advance(5);
    channel.getOrderId("no such server");
    const std::string order = "/mk_prepay.php charid=42&vornid=v&product_id=com.quisel.game.qelt.";
    EXPECT_THAT(webRequests(), ElementsAre(order + "27", order + "29"));
}

TEST_F(Orders, PhoneAccountsHaveNoOrderScript) {
    channelOfType(ChannelType_Kw).payProp(0);
    EXPECT_THAT(webRequests(), IsEmpty());
}

TEST_F(Orders, OnlyAGrantedVideoOrderStartsAPayment) {
    ChannelManager& channel = channelOfType(ChannelType_Marsk);
    clientState().setKwAccount("42");
    clientState().setVornID("v");
    // Every answer but the last fails in one respect: not an object, a status other than 1, data
    // of the wrong type, or a price that is an object. Wrong types must be turned down rather than
    // converted, so the eighth answer is refused although its ids are complete.
    for (const char* answer :
         {"", "{}", "[1]", R"({"status":0,"info":1,"errormsg":{}})", R"({"status":1,"data":null})",
          R"({"status":1,"data":"x"})", R"({"status":[1],"data":{"order_id":"o","product_id":"p"}})",
          R"({"status":1,"data":{"order_id":"o","product_id":"p","price":{}}})",
          R"({"status":1,"data":{"order_id":"o1","product_id":"p1","price":30}})"}) {
        channel.getOrderIdSuccess(answer);
    }
    // Only o1 reaches Java, in the order product, vornid, account, price and order id, and the
    // click is counted for that one product alone.
    EXPECT_THAT(java.callsOf("onRequestPayWithThirdParty"), ElementsAre("p1|v|42|30|o1|test|0"));
    EXPECT_THAT(java.callsOf("addUmengEvent"), ElementsAre("ClickPay|product|p1"));
}

TEST_F(Orders, AGrantedPartnerOrderIsHandedOnWhole) {
    // An order counts as granted only if the answer is an object whose error is the number 0. A
    // missing error is not taken as 0.
    for (const char* answer :
         {"0", "{}", R"({"error":3})", R"({"error":"busy"})", R"({"sign":"签", "error":0, "price":0.01})"}) {
        ChannelManager::getIntance()->getOrderIdSuccess(answer);
    }
    // The whole object is passed on, written anew: the keys are sorted and a line end is added,
    // while 0.01 and the Chinese sign keep their form.
    EXPECT_THAT(java.callsOf("onRequestPaymentWithThidPartyJson"),
                ElementsAre("{\"error\":0,\"price\":0.01,\"sign\":\"签\"}\n"));
}

TEST(ChannelConfig, OnlyAGivenValueChangesASwitch) {
    const auto config = ChannelConfig::parse(
        R"(<Root><share value="0"/><guide value="false"/><splash value=""/><msgPay/><removeTamrel value="no"/></Root>)");
    // moveMeinv and vorn do not occur in the text, so false and true are their defaults. An
    // element without a value attribute leaves msgPay on, and "no" does not count as switching
    // off.
    EXPECT_FALSE(config.share || config.guide || config.splash || config.moveMeinv);
    EXPECT_TRUE(config.msgPay && config.vorn && config.removeTamrel);
    // Switches are read only below a Root element, so this 0 is passed over and guide keeps its
    // default of true.
    EXPECT_TRUE(ChannelConfig::parse(R"(<Other><guide value="0"/></Other>)").guide);
}

TEST_F(ChannelServices, TheFirstAvatarOfTheChannelBecomesTheOwnHead) {
    ChannelManager& channel = channelOfType(ChannelType_Partner);
    channel.requestConfig();
    // A text that breaks off is dropped as a whole and raises no event.
    channel.parseConfig("<Root><Avatars>");
    EXPECT_THAT(events.ids, IsEmpty());
    // The nickname is cleared so that its return shows that the own user was really updated.
    platform.GetVornMainUserData()->nickname.clear();
    channel.parseConfig(R"(<Other><Avatars><Avatar channel="12" src="o.png"/></Avatars></Other>)");
    EXPECT_THAT(events.ids, ElementsAre(Event::ChannelConfigRead)) << "the own user is brought up to date all the same";
    EXPECT_EQ(platform.GetVornMainUserData()->nickname, "新手玩家");
    EXPECT_EQ(channel.getAvatar(ChannelType_Current), nullptr);
    // An avatar without a channel is skipped, and of the two for channel 12 the first wins. Its
    // relative src is joined to the web server's address.
    channel.parseConfig(
        R"(<Root><Avatars><Avatar src="x"/><Avatar channel="12" src="a.png"/><Avatar channel="12" src="b.png"/></Avatars></Root>)");
    // Once a configuration has been read, asking again sends nothing, so the list of requests
    // still holds a single line.
    channel.requestConfig();
    EXPECT_THAT(events.ids, ElementsAre(Event::ChannelConfigRead, Event::ChannelConfigRead));
    EXPECT_EQ(platform.GetVornMainUserData()->getHeadImageUrl(), web.url("/a.png"));
    EXPECT_EQ(platform.GetVornMainUserData()->nickname, "新手玩家");
    EXPECT_THAT(webRequests(), ElementsAre("/res/ChannelConfig.xml "));
}

TEST_F(ChannelServices, RequestsCarryTheirFields) {
    ChannelManager& channel = channelOfType(ChannelType_Partner);
    clientState().setKwToken("t");
    clientState().setVornID("v");
    clientState().setMkUid("m");
    clientState().setPhoneNumber("138");
    g_kw_inputComfirm = "1234";
    channel.changeMyInfo(205);
    // kKeepHead leaves the headid field in the request but without a value.
    channel.changeMyInfo(ChannelManager::kKeepHead);
    // The & in the account becomes %26, so the text cannot overrule the isget=1 of the request.
    channel.getDeskHeadPhp("x&isget=0");
    channel.getRankInfo(2);
    channel.onRequestSendHttpBindPhone(BindPhoneStep::Bind);
    // A step outside the enum sends nothing: seven calls lead to six requests.
    channel.onRequestSendHttpBindPhone(static_cast<BindPhoneStep>(3));
    channel.onRequestKZOidCmd();
    const std::string heads = "/vorn_sync_kw_changeinfo.php isget=";
    EXPECT_THAT(webRequests(),
                ElementsAre(heads + "0&vtoken=t&kwaccount=v&headid=205",
                            heads + "0&vtoken=t&kwaccount=v&headid=", heads + "1&vtoken=t&kwaccount=x%26isget=0",
                            "/vorn_sync_kw_list.php vornid=v&opetype=2&number=100",
                            "/BindPhone.php opetype=2&uid=m&confirm=1234&phonenumber=138",
                            "/GetKzoIdbyAccount.php account=&game_id=101"));
}

TEST_F(ChannelServices, AGuestWaitsForTheChannelsProfile) {
    ChannelManager& channel = channelOfType(ChannelType_Partner);
    platform.onRequestUserData("12345678");
    // The platform's record arrives twice but leads to one profile query and no event. The guest
    // is announced only when the channel's own profile has come.
    for (int i = 0; i < 2; ++i)
        Native::nativeLoadUserData(eCallBackUserDataType_User, "", {.id = "12345678", .smallPhotos = {"old"}}, "", "",
                                   true);
    EXPECT_THAT(webRequests(), ElementsAre("//accnt3rd_query.php?vornid=12345678 "));
    // None of these may end the waiting: they are no object, broken, without an id, or about
    // someone else.
    for (const char* useless : {"false", "{}", "[]", "{", R"({"vornid":"other","dataInfo":[]})"})
        channel.handleChannelInfo(useless);
    EXPECT_THAT(events.ids, IsEmpty());

    // dataInfo is a JSON text inside a JSON string, and the address in it is percent-encoded, so
    // it has to be parsed twice and then decoded. Sex, age and platform come as strings but are
    // stored as numbers.
    const char* answer =
        R"({"vornid":"12345678","nickname":"一二三四五六七八九十百","sex":"1","age":"30","platform":"4","dataInfo":"{\"headImg\":\"http%3A%2F%2Fh%2F1.png\"}"})";
    channel.handleChannelInfo(answer);
    EXPECT_THAT(events.entries, ElementsAre(testing::FieldsAre(Event::UserDataArrived, 0, "12345678")));
    const stVornUserData& guest = *platform.GetVornUserData("12345678");
    // The nickname has eleven characters and is cut to ten. The cut counts characters, not bytes,
    // as each of them takes three bytes in UTF-8.
    EXPECT_EQ(guest.nickname, "一二三四五六七八九十");
    EXPECT_EQ(std::tuple(guest.sex, guest.age, guest.channelPlatform), std::tuple(1, 30, 4));
    EXPECT_EQ(guest.getHeadImageUrl(), "http://h/1.png");
    // The photo "old" from the platform's record is gone once the profile has been applied.
    EXPECT_THAT(guest.smallPhotos, IsEmpty());

    // A logout empties the platform's users, and a profile that comes afterwards has no one to go to.
    Native::nativeLoadUserData(eCallBackUserDataType_User, "", {.id = "87654321"}, "", "", true);
    // The record has to be delivered before the logout; otherwise it would still be in the queue
    // when the users are cleared.
    settle();
    platform.ClearAll();
    channel.handleChannelInfo(R"({"vornid":"87654321","nickname":"late"})");
    EXPECT_THAT(events.ids, SizeIs(1));
    EXPECT_EQ(platform.GetVornUserData("87654321"), nullptr);
}
