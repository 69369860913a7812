// The login server, the web server and the controls for tests, as the client meets them.

#include "common/config/AppConfig.h"
#include "engine/core/Clock.h"
#include "engine/io/HttpClient.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "proto/Props.h"
#include "proto/RoomList.h"
#include "session/CCommandHandle.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "support/Journey.h"
#include "support/TestWorld.h"

namespace {

using namespace Proto;

class Servers : public Journey {
protected:
    // Turns the client's asynchronous request into a plain call. The callback writes into a local
    // variable, so the wait has to come before the return. The path also names the wait.
    engine::HttpResponse get(const std::string& path) {
        std::optional<engine::HttpResponse> answer;
        engine::HttpClient::shared().send({.url = servers.web().url() + path}, [&](auto& got) { answer = got; });
        waitFor(path, [&] { return answer.has_value(); });
        return *answer;
    }

    // The step gives the request and its answer time to travel, so a test can look at the result
    // right after the call.
    void ask(const auto& request) {
        SendLoginServerData(request);
        driver.step(0.2);
    }

    // Opens a connection of its own for each attempt, so one that was refused does not stand in
    // the way of the next.
    void knock(const auto& request) {
        CCommandHandle::sharedCommondHandle()->ConnectRoomServer("127.0.0.1", servers.room().port());
        SendRoomServerData(request);
        driver.step(0.5);
    }

    static Chips clientChips() { return clientState().role().chips; }
};

TEST_F(Servers, ALoginBringsThePlayerAndEveryFileThatTheClientAsksFor) {
    logIn();
    EXPECT_EQ(clientChips(), 123'456);
    EXPECT_TRUE(PropManager::getIntance()->isEnough(standin::kRoomCardProp, 1));
    EXPECT_TRUE(PropManager::getIntance()->getConfig(standin::kRoomCardProp));
    EXPECT_EQ(AppConfig::getInstance()->getSetCryConfig(0).min, 20);
    for (const standin::WebRequest& request : servers.web().requests()) {
        if (request.method == "GET") {
            EXPECT_EQ(get(request.target).status, 200) << request.target;
        }
    }

    // More than a minute without any action by the player. Requests that the client repeats on a
    // timer would show up here as well.
    const auto requestCount = servers.login().requests().all().size();
    driver.step(65);
    EXPECT_EQ(servers.login().requests().all().size(), requestCount) << "an answer loops, or the link was lost";
}

TEST_F(Servers, ALoginIsRefusedForAWrongSignatureAndNothingIsAnsweredBeforeIt) {
    launch();
    CCommandHandle::sharedCommondHandle()->ConnectLoginServer("127.0.0.1", servers.login().port());
    stLoginC login;
    login.account = servers.player().account;
    login.signature = std::string(32, '0');
    SendLoginServerData(stOnlineCountsC());
    ask(login);
    // The one message is the refusal of the login, so the question about online counts, sent
    // before it, got no answer.
    ASSERT_EQ(servers.login().sent().all().size(), 1u);
    EXPECT_NE(servers.login().sent().last<stLoginResult>().value().result, 0);
}

TEST_F(Servers, TheRoomServerChecksTheSessionAndThePassword) {
    logIn();
    stEnterPwdRoomC entry;
    entry.roomID = 9'000'001;
    const std::uint32_t key = servers.login().sent().last<stInitRole>()->sessionKey;
    // Spoils one thing at a time: first the key, then the password, so that each check is seen to
    // refuse on its own. The entry that succeeds comes last, because after it there is a table in
    // any case.
    for (const auto& [sessionKey, password, getsIn] :
         {std::tuple(key + 1, "864", false), std::tuple(key, "865", false), std::tuple(key, "864", true)}) {
        entry.visitor = OnlineEventManager::ownVisitor(sessionKey);
        entry.password.fill(password);
        knock(entry);
        EXPECT_EQ(servers.table() != nullptr, getsIn) << password;
    }
    EXPECT_EQ(servers.room().sent().count<stEnterRoomFail>(), 2);
}

TEST_F(Servers, ARoomCardOpensAPasswordRoom) {
    logIn();
    ask(stUseRoomCardC());
    stCreatePwdRoomC create;
    create.ownerCharID = servers.player().charID;
    create.roomType = ServerRoomType::Junior;
    create.smallBlind = 250;
    create.capacity = 2;
    create.minMultiple = 20;
    create.maxMultiple = 200;
    create.password.fill("007");
    SendRoomServerData(create);
    waitFor("the new room", [&] { return servers.table(); });
    EXPECT_EQ(table().room().password, "007");
    // The login brings one room card, as the first test shows, and opening the room has used it
    // up.
    EXPECT_FALSE(PropManager::getIntance()->isEnough(standin::kRoomCardProp, 1));
}

TEST_F(Servers, TheLobbyListsThousandsOfRoomsOrNone) {
    servers.rooms().clear();
    servers.rooms().addMany(2000, ServerRoomType::Junior, 50);
    logIn();
    // The empty list is asked for second. If it went unanswered, the last list on record would
    // still be the one with 2000 rooms, and the count would not match.
    for (const auto& [type, count] : {std::pair(ServerRoomType::Junior, 2000), std::pair(ServerRoomType::Master, 0)}) {
        stRoomListC request;
        request.roomType = type;
        ask(request);
        EXPECT_EQ(servers.login().sent().last<stRoomList>().value().count + 0, count);
    }
}

TEST_F(Servers, TheSelfBuiltTablesAreOpenOrLockedEmptyToFullAndOwnedByPlatformUsers) {
    logIn();
    stRoomListC list;
    list.roomType = ServerRoomType::SelfCreated;
    ask(list);
    const auto& rooms = clientState().roomList.GetRoomBaseData(enumGameRoomType::SelfCreated);
    ASSERT_GE(rooms.size(), 5u);
    std::set<std::string> owners;
    std::set<bool> openness;
    std::set<std::string> fillings;
    for (const auto& [id, room] : rooms) {
        stRoomDetailC detail;
        detail.roomID = id;
        detail.roomType = ServerRoomType::SelfCreated;
        // The owner and the open flag are read after the details have arrived, so each room needs
        // a request of its own.
        ask(detail);
        const ::stRoomInfo* info = clientState().roomList.GetRoomInfo(id);
        ASSERT_TRUE(info) << id;
        EXPECT_FALSE(info->ownerAccount.empty());
        owners.insert(info->ownerAccount);
        openness.insert(info->isOpen);
        fillings.insert(room.playerCount == 0 ? "empty" : room.playerCount == room.capacity ? "full" : "partly");
    }
    EXPECT_TRUE(owners.contains(servers.player().account));
    EXPECT_EQ(openness, (std::set<bool>{false, true}));
    EXPECT_EQ(fillings, (std::set<std::string>{"empty", "partly", "full"}));
}

TEST_F(Servers, APaymentIsCreditedOnceAndOnlyWhenItGoesThrough) {
    logIn();
    for (const auto outcome : {JavaStandIn::Outcome::Fails, JavaStandIn::Outcome::Succeeds}) {
        // On the second round this shows that the failed payment has credited nothing.
        EXPECT_EQ(clientChips(), 123'456);
        java.setOutcome("onRequestPaymentWithThidPartyJson", outcome);
        ChannelManager::getIntance()->getOrderId("com.quisel.game.qelt.15");
        driver.step(3);
    }
    // One payment adds 60,000 to the 123,456. The refused confirmation after it shows that no
    // payment is left to be credited a second time.
    EXPECT_EQ(clientChips(), 183'456);
    EXPECT_FALSE(servers.confirmPayment());
}

TEST_F(Servers, AnswersCanBeWithheldDelayedSplitAndSilenced) {
    logIn();
    standin::LoginServer& login = servers.login();
    // Counts the frames from sending to arrival and gives up at 100. Each call needs an amount the
    // client does not have yet, or the loop would end at 0.
    const auto framesUntilClientHas = [&](Chips chips) {
        servers.player().chips = chips;
        login.tellChips();
        int frames = 0;
        for (; clientChips() != chips && frames < 100; ++frames) driver.step();
        return frames;
    };
    EXPECT_EQ(framesUntilClientHas(1001), 1);
    login.splitFrames(1);
    // One byte goes out per frame, so the count equals the size of the header and the message
    // together, and the client has to put the pieces together.
    EXPECT_EQ(framesUntilClientHas(1002), sizeof(FrameHeader) + sizeof(stRefreshChips));
    login.splitFrames(0);
    login.delay(1.01);
    EXPECT_EQ(framesUntilClientHas(1003), 28);
    login.delay(0);
    login.withhold(stRefreshChips::id);
    // 100 is the limit of the loop, which means that the message did not arrive.
    EXPECT_EQ(framesUntilClientHas(1004), 100);
    login.release(stRefreshChips::id);
    driver.step();
    // Arrives without another tellChips, so the withheld message was kept and not dropped.
    EXPECT_EQ(clientChips(), 1004);

    login.silence();
    waitFor(
        "the client to try again", [&] { return login.requests().count<stReLoginC>() == 1; }, 35);
}

TEST_F(Servers, TheWebServerServesItsSiteOrWhatATestPutsInItsPlace) {
    launch();
    for (const char* path : {"//res//app.xml", "/heads/head101.png", "/notice/welcome.jpg", "/res/item/horn.png"}) {
        // Repeated slashes in a path count as one, and the client's own paths may contain them.
        EXPECT_FALSE(get(path).body.empty()) << path;
    }
    // A folder is answered like a file that does not exist.
    for (const char* path : {"/res", "/nothing.xml"}) EXPECT_EQ(get(path).status, 404) << path;

    servers.web().fail("/match_mtt.xml", 503);
    // The failure was set for the path with one slash and has to hit the one with two as well.
    EXPECT_EQ(get("//match_mtt.xml").status, 503);
    servers.web().restore("/match_mtt.xml");
    EXPECT_EQ(get("//match_mtt.xml").status, 200);
}

TEST_F(Servers, ASitAndGoTakesItsFeeAndServiceAndSeatsThePlayerWithThoseItListsAsWaiting) {
    logIn();
    for (const standin::SngPlan& sng : servers.login().tournaments().sngs()) {
        SCOPED_TRACE(sng.id);
        stEnrollSngC signUp;
        signUp.sngID = sng.id;
        // The fee alone is short of what the dialog asks for.
        servers.player().chips = sng.fee + sng.fee / 10 - 1;
        // The records keep growing from one tournament to the next, so new enrolments are counted
        // from here.
        const int enrolments = servers.login().sent().count<stSngEnrolled>();
        ask(signUp);
        EXPECT_EQ(servers.login().sent().count<stSngEnrolled>(), enrolments);
        // The price is the fee plus a tenth for service. A fee of 1000 makes 1100, and with 1099
        // the player must be turned away without losing a chip.
        EXPECT_EQ(servers.player().chips, sng.fee + sng.fee / 10 - 1);

        servers.player().chips = 100'000;
        ask(signUp);
        EXPECT_EQ(servers.player().chips, 100'000 - sng.fee - sng.fee / 10);
        const auto enrolment = servers.login().sent().last<stSngEnrolled>();
        // Makes sure that there is a new enrolment before its room number is read.
        ASSERT_EQ(servers.login().sent().count<stSngEnrolled>(), enrolments + 1);
        const standin::Room* table = servers.rooms().find(enrolment->roomID);
        ASSERT_TRUE(table);
        // Free seats are null pointers in the list, so they are left out of the count.
        EXPECT_EQ(std::ranges::count_if(table->regulars, [](const auto* person) { return person != nullptr; }),
                  sng.waiting);
    }
}

TEST(Table, TheSameSeedPlaysTheSameEveningAndPeopleComeAndGo) {
    const auto evening = [](std::uint32_t seed) {
        // The clock is shared by the whole program. Without this reset the second evening would
        // start 2000 seconds later than the first, after 8000 steps of a quarter second, and could
        // differ for that reason alone.
        engine::Clock::set(TestWorld::kStartTime);
        standin::World world(seed);
        standin::Traffic heard;
        // The table uses the world and writes into heard through the callback, so both are
        // declared before it and outlive it.
        standin::Table table(world, *world.rooms.forQuickStart(100'000), {}, [&](Bytes bytes) { heard.add(bytes); });
        for (int step = 0; step < 8000; ++step) {
            engine::Clock::advance(0.25);
            table.step();
        }
        return heard;
    };
    const standin::Traffic heard = evening(5);
    EXPECT_TRUE(heard.all() == evening(5).all());
    // Another seed has to change the evening, or the equality above would prove nothing about the
    // seed.
    EXPECT_FALSE(heard.all() == evening(6).all());
    for (MessageId id : {stUserSit::id, stUserLeave::id, stRaise::id, stOpenCard::id, stDirectWin::id}) {
        // Two evenings without events would be equal as well, so people must be seen to come, go,
        // raise, show cards and win without a showdown.
        EXPECT_GE(heard.of(id).size(), 2u) << +id.funID;
    }
}

}  // namespace
