#include <thread>

#include "common/config/ServerUrls.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "platform/CGameState.h"
#include "platform/PlatformFixture.h"
#include "platform/ShareManager.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/bridge/CallData.h"
#include "standin/world/PlatformUsers.h"

using namespace Native;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Facade = PlatformFixture;
using CallbackQueue = PlatformFixture;

namespace {

// The same ranking in its two forms: the facade takes the enum, the native callbacks take the
// code. The two constants have to be changed together.
constexpr auto kWeekWin = enumRankScoreType::WeekWin;
constexpr const char* kWeekWinCode = "100002";

// Keeps the order of the list, since for rankings the order is the result.
std::vector<std::string> idsOf(const CVornGenerate::Users& users) {
    std::vector<std::string> ids;
    for (const stVornUserData* user : users) ids.push_back(user->id);
    return ids;
}

}  // namespace

TEST_F(CallbackQueue, KeepsEachThreadsOrderAndLosesNothing) {
    constexpr int kEach = 500;
    std::map<std::string, std::vector<int>> seen;
    // The failure's message names the thread and its code is the loop counter, so a sorted list
    // per name proves that no callback overtook an earlier one of the same thread.
    events.inspect = [&](Event, const EventData& data) {
        const auto* failure = data.as<PlatformFailure>();
        seen[failure->message].push_back(failure->code);
    };
    const auto fire = [](const char* name) {
        for (int i = 0; i < kEach; ++i) nativeLoadUserDataFail(eCallBackUserDataType_User, "", i, name);
    };
    // The two threads may mix in any way; only the order within each is fixed. The loop below ends
    // when all 1000 events have been dispatched, so a lost callback would keep it running.
    const std::jthread threads[] = {std::jthread(fire, "a"), std::jthread(fire, "b")};
    while (events.ids.size() < 2 * kEach) TestWorld::runTimers();
    for (const char* name : {"a", "b"}) {
        EXPECT_THAT(seen[name], SizeIs(kEach));
        EXPECT_TRUE(std::ranges::is_sorted(seen[name]));
    }
}

TEST_F(CallbackQueue, ACallbackFromInsideADispatchWaitsForTheNextFrame) {
    // The callback is made while the queue is being worked off. Handling it in the same pass would
    // put PhotoSaveFailed into the first frame's list, and a callback that keeps causing another
    // could hold up the frame.
    events.inspect = [](Event id, const EventData&) {
        if (id == Event::PhotoSaved) nativeSavePhotoFail();
    };
    nativeSavePhotoSuccess();
    nativePayFail();
    TestWorld::runTimers();
    // A failed payment raises two events, the failure and then the general end of the payment.
    EXPECT_THAT(events.ids, ElementsAre(Event::PhotoSaved, Event::PaymentFailed, Event::PaymentFinished));
    TestWorld::runTimers();
    EXPECT_EQ(events.ids.back(), Event::PhotoSaveFailed);
}

TEST_F(CallbackQueue, DropsWhatHasNoMeaning) {
    nativeSetAppVersion("");
    nativeSetDeviceToken("");
    nativePlatLoginSuccess("session", "for another channel");
    // The nearby list is no ranking, so an own rank for it has nowhere to go.
    nativeSetMySelfRankData(eCallBackUserDataType_NearbyList, kWeekWinCode, 5, 1);
    // The first two pairs have a good code with an unknown kind, the third a good kind with an
    // unknown code. Each has to be refused by all four callbacks.
    for (const auto& [kind, code] :
         {std::pair{0, kWeekWinCode}, {7, kWeekWinCode}, {eCallBackUserDataType_RankWorldList, "9"}}) {
        nativeSetMySelfRankData(kind, code, NAN, 1);
        nativeLoadUserData(kind, code, {.id = "vorn2000"}, "", "1", true);
        nativeLoadUserDataSuccessed(kind, code);
        nativeLoadUserDataFail(kind, code, 1, "");
    }
    settle();
    EXPECT_THAT(events.ids, IsEmpty());
    EXPECT_EQ(platform.GetVornUserData("vorn2000"), nullptr);
    EXPECT_TRUE(LogWatch::contains("unknown score type"));
}

TEST_F(CallbackQueue, NoSecretReachesTheLog) {
    // With the threshold at Debug the detailed messages are written too, so the check at the end
    // covers them as well.
    engine::log::setThreshold(engine::log::Level::Debug);
    nativeLoginSuccess({.id = "vorn1000"}, 0, "secret-token");
    nativeSetDeviceToken("secret-device");
    nativePlatLoginSuccessJson(R"({"token":"secret-json"})");
    settle();
    ChannelManager::getIntance()->onRequestSendHttpLoginCmd();
    settle();
    // The type is switched before the session arrives because this callback is dropped for other
    // channels.
    Settings::shared()->channelType = ChannelType_Marsk;
    nativePlatLoginSuccess("secret-session", "nick");
    settle();
    // These two checks give the last one its weight: the session was really stored and the token's
    // step was really logged, so the log lacks the secrets although their code ran.
    EXPECT_EQ(platform.getChannelLogin().sessionId, "secret-session");
    EXPECT_TRUE(LogWatch::contains("setLoginToken"));
    EXPECT_FALSE(LogWatch::contains("secret"));
}

TEST_F(Facade, TheMainMenuBringsTheUsersAndALogoutForgetsThem) {
    nativeSetDeviceToken("device");
    // One event from the main menu starts the whole chain: the login, then the friends, then the
    // first 20 nearby users.
    CUmengGenerate::sharedUmengGenerate()->onEventOpenMainMenu();
    settle();
    EXPECT_THAT(events.ids,
                ElementsAre(Event::PlatformLoginSucceeded, Event::FriendListArrived, Event::NearbyListArrived));
    EXPECT_THAT(java.callsOf("onRequestNearByList"), ElementsAre("0|20"));
    EXPECT_EQ(platform.GetVornMainUserData()->city, People::kOwnCity);
    EXPECT_TRUE(platform.IsMyFriend("vorn1001"));
    EXPECT_FALSE(platform.IsMyFriend("vorn1006"));
    EXPECT_THAT(idsOf(platform.GetVornFriendListData(enumGetVornDataType::NotInstalled)),
                ElementsAre("vorn1017", "vorn1018"));
    EXPECT_THAT(platform.GetVornFriendListData(enumGetVornDataType::Installed), SizeIs(5));
    // A user who is already held is returned at once instead of being awaited.
    EXPECT_NE(platform.onRequestUserData("vorn1016"), nullptr);

    // The logout drops users, lists and login token, but the device token stays.
    platform.ClearAll();
    EXPECT_FALSE(platform.GetVornMainUserData()->isLoginVorn());
    EXPECT_FALSE(platform.isFriendListFinished());
    EXPECT_THAT(platform.GetVornNearbyListData(), IsEmpty());
    EXPECT_EQ(platform.GetVornUserData("vorn1001"), nullptr);
    EXPECT_EQ(platform.getLoginToken(), "");
    EXPECT_EQ(platform.getDeviceToken(), "device");
}

TEST_F(Facade, AFailedLoginEndsInTheIdleState) {
    java.setOutcome("onRequestVornLogin", JavaStandIn::Outcome::Fails);
    platform.onRequestLogin();
    // The state is set with the request itself; only the callback that reports the failure takes
    // it back to Idle.
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::PlatformLogin);
    settle();
    EXPECT_THAT(events.ids, ElementsAre(Event::PlatformLoginFailed));
    EXPECT_EQ(CGameState::shareGameState()->get(), enumGameState::Idle);
}

TEST_F(Facade, OnlyPlatformIdsAreAwaitedAndEachOnce) {
    for (const auto& [id, expected] :
         {std::pair{"xXxX1234", false}, {"1234567", false}, {"", false}, {"xx3456789", true}, {"xx3456789", true}}) {
        // Starts with the opposite of the expected value, so the test fails if the call leaves the
        // flag untouched.
        bool isPlatformId = !expected;
        EXPECT_EQ(platform.onRequestUserData(id, &isPlatformId), nullptr);
        EXPECT_EQ(isPlatformId, expected) << id;
    }
    // The first record ends the waiting, so the second, equal one raises no event. The double
    // request above does not lead to two events either.
    for (int i = 0; i < 2; ++i) nativeLoadUserData(eCallBackUserDataType_User, "", {.id = "xx3456789"}, "", "", false);
    settle();
    EXPECT_THAT(events.ids, ElementsAre(Event::UserDataArrived));
}

TEST_F(Facade, ALaterRecordNeverLowersFlagsOrTouchesOtherScores) {
    // The score of 5000000000 does not fit into 32 bits and must come back unchanged. The distance
    // "1234" is in metres and is shown as 1.23 km.
    nativeLoadUserData(eCallBackUserDataType_NearbyList, "100001",
                       {.id = "someone1", .smallPhotos = {"a", "b"}, .vip = true}, "1234", "5000000000", false);
    settle();
    const stVornUserData& user = *platform.GetVornUserData("someone1");
    EXPECT_EQ(user.getDistanceString(), "1.23 km");
    EXPECT_EQ(user.getHeadImageUrl(), "a");
    // An index below zero and a photo that was never given both yield an empty string.
    EXPECT_EQ(user.getSmallPhotoImageByIndex(-1) + user.getLargePhotoImageByIndex(0), "");

    // The second record lacks vip and photos and carries another score type. The flag vip stays
    // set, but the photos are replaced by none, and 7 goes into the second slot while the first
    // keeps its five billion.
    nativeLoadUserData(eCallBackUserDataType_FriendList, kWeekWinCode,
                       {.id = "someone1", .nickname = "新名", .constellation = 13, .age = -1}, "隐身", "7", false);
    settle();
    EXPECT_TRUE(user.vip && user.installed);
    EXPECT_THAT(user.scores, ElementsAre(5'000'000'000, 7, 0, 0));
    // A distance that is no number is shown as it came. The age of -1 and the constellation 13 are
    // out of range and together add only 保密.
    EXPECT_EQ(user.nickname + user.getDistanceString() + user.getAgeText() + user.getConstellationText(),
              "新名隐身保密");
    EXPECT_EQ(user.getPhotoImageCount(), 0);
}

TEST_F(Facade, ARankAnswerOrFailureStandsForThreeMinutes) {
    const auto request = [&] { platform.onRequestRankData(RankListKind::World, kWeekWin, 3); };
    request();
    // The repeat comes before the answer and must not reach Java again, so there is one call and
    // one analytics event.
    request();
    settle();
    EXPECT_EQ(events.ids.back(), Event::WorldRankingArrived);
    EXPECT_THAT(idsOf(platform.GetVornRankListData(RankListKind::World, kWeekWin)),
                ElementsAre("vorn1010", "vorn1004", "vorn1016"));
    EXPECT_FALSE(platform.IsLoadRankFinished(RankListKind::Area, kWeekWin));
    // At 179 seconds the answer still stands and the request is swallowed. One second more makes
    // the three minutes full, and the ranking counts as not loaded.
    engine::Clock::advance(179);
    request();
    EXPECT_TRUE(platform.IsLoadRankFinished(RankListKind::World, kWeekWin));
    EXPECT_THAT(java.callsOf("onRequestWorldRankList"), ElementsAre("100002|3"));
    EXPECT_THAT(java.callsOf("addUmengEvent"), ElementsAre("RequestRankData|ListType|World|RankType|WeekWin"));

    engine::Clock::advance(1);
    EXPECT_FALSE(platform.IsLoadRankFinished(RankListKind::World, kWeekWin));
    java.setOutcome("onRequestWorldRankList", JavaStandIn::Outcome::Fails);
    // Set only now, because it reads each event as a failure and the first answer was a success.
    events.inspect = [](Event, const EventData& data) { EXPECT_EQ(data.as<PlatformFailure>()->scoreType, kWeekWin); };
    request();
    settle();
    // A failure holds back further requests just as an answer does: Java has seen two calls after
    // four requests.
    request();
    EXPECT_EQ(events.ids.back(), Event::WorldRankingFailed);
    EXPECT_THAT(java.callsOf("onRequestWorldRankList"), SizeIs(2));
}

TEST_F(Facade, FriendsWithoutAScoreEndTheFriendRanking) {
    platform.GetVornMainUserData()->id = "me";
    for (const auto& [id, installed] : {std::pair{"me", true}, {"away", false}, {"top", true}}) {
        nativeLoadUserData(eCallBackUserDataType_FriendList, kWeekWinCode, {.id = id}, "", "9", installed);
    }
    // The platform reports a score of 12.9 and place 40. The score is cut to 12, and the place is
    // replaced by the position in the finished list, which is 2.
    nativeSetMySelfRankData(eCallBackUserDataType_RankFriendList, kWeekWinCode, 12.9f, 40);
    nativeLoadUserData(eCallBackUserDataType_RankFriendList, kWeekWinCode, {.id = "top"}, "", "50", true);
    nativeLoadUserDataSuccessed(eCallBackUserDataType_RankFriendList, kWeekWinCode);
    settle();
    // The ranking named only "top". "me" is added at the end with a score of 0 although the friend
    // list had brought a 9, and "away" is left out because it is not installed.
    EXPECT_THAT(idsOf(platform.GetVornRankListData(RankListKind::Friend, kWeekWin)), ElementsAre("top", "me"));
    EXPECT_THAT(platform.GetMySelfRankData(RankListKind::Friend, kWeekWin), testing::FieldsAre(12, 2));
    EXPECT_EQ(platform.GetVornUserData("top")->getScore(kWeekWin), 50);
    EXPECT_EQ(platform.GetVornUserData("me")->getScore(kWeekWin), 0);
}

TEST_F(Facade, SharesAreAnsweredInOrderWithTheirKind) {
    platform.onIniviteUser("a,b", "来玩", true);
    platform.onShareToUser("a", "看牌", false);
    // The outcome is set per Java method, so the two shares to users still succeed and only the
    // sheet fails.
    java.setOutcome("onRequestShareToSheet", JavaStandIn::Outcome::Fails);
    platform.onShareToSheet("好牌", enumCameraShareType::Promotion);
    settle();
    using testing::FieldsAre;
    // The number tells the kinds apart: 1 for the invitation, 0 for the others. The answers carry
    // no further mark, so their order must be that of the requests.
    EXPECT_THAT(events.entries,
                ElementsAre(FieldsAre(Event::ShareSucceeded, 1, ""), FieldsAre(Event::ShareSucceeded, 0, ""),
                            FieldsAre(Event::ShareFailed, 0, "")));
    // In the first call the picture's file name is appended to the users as one more item after a
    // comma.
    EXPECT_THAT(java.callsOf("onRequestShareToUser"),
                ElementsAre("a,b," + Utilities::getShareImageFile() + "|来玩", "a|看牌"));
    // A promotion shares the file that the downloader keeps for this address, so both sides have
    // to form the name in the same way.
    EXPECT_THAT(java.callsOf("onRequestShareToSheet"),
                ElementsAre("好牌|" + CDownLoadFile::getOutputFileName(getResBaseUrl() + "/dzshare.jpg")));

    ShareManager::getIntance()->shareToWeChat2(SharePlaType::Timeline);
    EXPECT_THAT(java.callsOf("shareToWeChat"), ElementsAre(testing::EndsWith(web.url("/promotion|durnhold"))));
}

TEST_F(Facade, APaymentCarriesAnOrderOfIdAndTime) {
    platform.GetVornMainUserData()->id = "A";
    platform.onRequestPayment("p1", true);
    platform.onRequestPaymentWithThidParty("p2", "B", "account", "6", "chips", 3);
    // The order is the user's id followed by the time in seconds: "A" and 1700000000. The
    // third-party payment uses the id it is given, "B", not that of the own user.
    EXPECT_THAT(java.callsOf("onRequestEasyPay"), ElementsAre("p1|A1700000000"));
    EXPECT_THAT(java.callsOf("onRequestPayWithThirdParty"), ElementsAre("p2|B|account|6|B1700000000|chips|3"));
    settle();
    EXPECT_EQ(events.count(Event::PaymentFinished), 2);
    // The click is counted with the request and the success with the answer, so both clicks come
    // before both successes.
    EXPECT_THAT(java.analyticsEvents(), ElementsAre("ClickPay", "ClickPay", "PaySuccess", "PaySuccess"));
}

TEST_F(Facade, AnalyticsPairsGoInKeyOrder) {
    CUmengGenerate::sharedUmengGenerate()->onEventJoinGameSuccess(2, 9, 100);
    CUmengGenerate::sharedUmengGenerate()->onEventOpenPay("");
    // The error is announced before the call that logs it. Five pairs are too many and the whole
    // event is dropped, as is the one with an empty name above.
    LogWatch::expectError("umeng event params error");
    CUmengMiddleward::onEvent("TooMany", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}});
    // The arguments were 2, 9 and 100, but the pairs are sorted by key, so the 100 comes first and
    // the room type last.
    EXPECT_THAT(java.callsOf("addUmengEvent"), ElementsAre("RequestJoinGame|BigBling|100|PlayerMax|9|RoomType|2"));
}
