/*
 * Hands single messages of the login and room servers to a session that is logged in, and checks
 * what they leave in the client state, which events and route calls they raise and which answers
 * go back. A Wire is built from its first two bytes and its length, and the setters then write
 * fields at byte offsets, mostly from 6 on, behind the header. Events, route calls and sent
 * messages pile up until a test takes or clears them, so the order of the checks matters. Several
 * messages claim more entries than they carry, or arrive in a scene where they have to wait.
 */
#include "common/config/SaveDataManger.h"
#include "session/CCommandHandle.h"
#include "session/Requests.h"
#include "state/features/BBSDataManager.h"
#include "state/props/PropManager.h"
#include "support/SessionStage.h"

namespace {

using namespace testing;

class FeatureMessages : public SessionStage {
protected:
    FeatureMessages() { logIn(); }

    // Clears the recorder first, so the ids returned belong to this one message and not to the
    // login or to earlier steps.
    std::vector<int> eventsOf(const Wire& message) {
        events.clear();
        fromLogin(message);
        return takeEventIds();
    }

    // The scene has to change before the held commands are pushed, because the offers are kept
    // back as long as another scene is shown.
    void replayAtMainMenu() {
        SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
        CCommandHandle::sharedCommondHandle()->HandlePushMainMenuCommand();
    }

    const Wire diamondAwards = Wire(2, 36, 32).u8(6, 1).u8(27, 1);
    const Wire signIn = Wire(2, 120, 8).text(6, "{}");
};

TEST_F(FeatureMessages, TheRoleFollowsTheServer) {
    const auto& role = state.role();
    EXPECT_THAT(eventsOf(Wire(2, 5, 183).u32(6, kOwnId).u32(160, 40).u8(181, 2).u8(182, 3)), ElementsAre(33));
    EXPECT_EQ(std::tuple(state.giftsLeft, state.friendRequestsLeft, state.getSessionKey()),
              std::tuple(2, 3, kSessionKey));
    // 5'000'000'000 does not fit into 32 bits, so a chip count narrowed on its way would show up
    // here.
    EXPECT_THAT(eventsOf(Wire(2, 12, 14).u64(6, 5'000'000'000)), ElementsAre(35));
    // The level on the wire counts from 0: the message says 4 and the route call repeats it, while
    // the role ends up at level 5.
    EXPECT_THAT(eventsOf(Wire(2, 13, 16).u32(6, 900).u16(10, 4).u32(12, 500)), ElementsAre(36));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("level up 900 4 500"));
    fromLogin(Wire(2, 113, 10).u32(6, 55));
    // The number in the event is 40, while the role itself already holds the new score of 55.
    EXPECT_EQ(events.entries.back().number, 40);
    EXPECT_EQ(std::tuple(+role.chips, +role.exp, +role.level, +role.masterScore),
              std::tuple(5'000'000'000, 900, 5, 55));

    // Message 57 fills the current values (1, 2) and the player's own totals (3, 4). Message 58
    // names character 7 at offset 22 and fills that one's totals (5, 6) without touching the
    // others.
    EXPECT_THAT(eventsOf(Wire(2, 57, 38).u64(6, 1).u64(14, 2).u64(22, 3).u64(30, 4)), ElementsAre(212));
    EXPECT_THAT(eventsOf(Wire(2, 58, 26).u64(6, 5).u64(14, 6).u32(22, 7)), ElementsAre(212));
    EXPECT_THAT((std::array{state.get_masterScoreNow(), state.get_buyGoldNow(), state.getMasterScore(kOwnId),
                            state.getBuyGold(kOwnId), state.getMasterScore(7), state.getBuyGold(7)}),
                ElementsAre(1, 2, 3, 4, 5, 6));
    fromLogin(Wire(2, 132, 8).u8(6, 3).u8(7, 1));
    fromLogin(Wire(2, 81, 9).text(6, "kzo"));
    fromLogin(Wire(2, 119, 14).u64(6, 77));
    EXPECT_EQ(std::tuple(state.get_vornLev(), state.get_vornType(), state.getkzoID(), state.getMoneyBankValue()),
              std::tuple(3, 1, "kzo", 77));
    // A message that carries just a new id starts a fresh role: the five billion chips of the old
    // one must not survive it.
    fromLogin(Wire(2, 4, 10).u32(6, 5));
    EXPECT_EQ(std::tuple(+role.charID, +role.chips), std::tuple(5, 0));
}

TEST_F(FeatureMessages, AnotherRoleIsCachedOnlyWhenItArrivesWhole) {
    EXPECT_THAT(eventsOf(Wire(2, 16, 10).u32(6, 3)), ElementsAre(54));
    // One byte short of the full 185, the record is dropped without an event. The ten-byte form
    // above raises an event of its own.
    EXPECT_THAT(eventsOf(Wire(2, 16, 184).u32(10, 9)), IsEmpty());
    EXPECT_THAT(eventsOf(Wire(2, 16, 185).u32(10, 9).text(63, "ann")), ElementsAre(55));
    EXPECT_EQ(state.GetOtherRoleData(9)->roleName.view(), "ann");
}

TEST_F(FeatureMessages, TheMasterRoomIsAdvisedOnceAndItsRewardClaimedByPlaying) {
    fromLogin(Wire(2, 37, 10).u32(6, 5'000));
    // The second advice, with 6000, must not replace the first. Later two hands start in the room,
    // and still a single claim is sent.
    fromLogin(Wire(2, 37, 10).u32(6, 6'000));
    EXPECT_THAT(driver.text("m_desc"), HasSubstr("奖励5000金币"));
    enterRoom(1, 4);
    fromRoom(Wire(3, 17, 219));
    fromRoom(Wire(3, 17, 219));
    EXPECT_THAT(loginServer.takeMessages(), ElementsAre(Wire(2, 38, 6)));
}

TEST_F(FeatureMessages, SystemLinesArriveAsUtf8) {
    // The length field says 4 although five bytes follow, so the exclamation mark is cut off. The
    // four bytes that remain become the two characters 你好.
    const auto line = [](int function) { return Wire(2, function, 13).u16(6, 4).text(8, "\xC4\xE3\xBA\xC3!"); };
    fromLogin(line(51));
    EXPECT_TRUE(driver.hasText("你好"));
    EXPECT_EQ(SaveDataManger::sharedSaveDataManger()->getSystemMsg().at(0).msg, "你好");
    for (const auto& [function, event] : {std::pair{50, Event::BroadcastLine}, {49, Event::AnnouncementLine}}) {
        fromLogin(line(function));
        EXPECT_EQ(std::tuple(events.entries.back().id, events.entries.back().text), std::tuple(event, "你好"));
    }
}

TEST_F(FeatureMessages, NoticesAndGiftsAreCutToWhatArrived) {
    // The count claims 9 notices, but behind the 8 bytes in front there is room for one record of
    // 2257 bytes and 100 bytes of the next. The incomplete one is left out.
    const auto notices = Wire(2, 45, 8 + 2257 + 100).u16(6, 9).u32(8, 31);
    EXPECT_THAT(eventsOf(notices), ElementsAre(37));
    EXPECT_THAT(BBSDataManager::shareBBSDataManager()->getBBSList(), SizeIs(1));
    setSwitch("notify", false);
    EXPECT_THAT(eventsOf(notices), IsEmpty());

    // Here the count is the largest 32-bit number, while the 51 bytes behind offset 14 hold one
    // gift. Reading must stop at the end of the message, and nothing may be reserved by the count.
    EXPECT_THAT(eventsOf(Wire(2, 30, 14 + 51).u32(6, 0xFFFFFFFF).u32(10, 2).text(15, "ann")), ElementsAre(53));
    ASSERT_THAT(state.receivedGifts, SizeIs(1));
    EXPECT_EQ(std::tuple(state.receivedGifts[0].giver.str(), state.newGiftCount), std::tuple("ann", 2));
}

TEST_F(FeatureMessages, TheBagIsKeptAndAcknowledged) {
    auto* props = PropManager::getIntance();
    // Two entries of 8 bytes start at offset 7: five pieces of prop 90 and one of prop 2001. The
    // next message takes two of the five away, which leaves 3. Prop 2001 does not show up in
    // get(), whose count stays 0, while getdragonNum() reports 1.
    fromLogin(Wire(2, 97, 23).u8(6, 2).u16(7, 90).u16(9, 5).u16(15, 2001).u16(17, 1));
    fromLogin(Wire(2, 98, 9).u16(6, 90).u8(8, 2));
    fromLogin(Wire(2, 99, 15).u8(6, 1).u16(7, 70).u16(9, 1));
    fromLogin(Wire(2, 64, 166).u32(22, 2003).u32(26, 999));
    // The messages 97, 98 and 99 are each acknowledged with 63, the prop with an expiry with 67.
    EXPECT_THAT(loginServer.takeMessages(),
                ElementsAre(Wire(2, 63, 6), Wire(2, 63, 6), Wire(2, 63, 6), Wire(2, 67, 6)));
    EXPECT_EQ(std::tuple(+props->get(90).count, +props->get(70).count, +props->get(2001).count,
                         +props->get(2003).expiry, props->getdragonNum()),
              std::tuple(3, 1, 0, 999, 1));

    // Seven records of 61 bytes follow the header, 6 + 7 × 61 = 433, and only the second is
    // filled. The last one is all zero and still reports ball 7, its place in the list. The 0 in
    // the empty fields must not count as a dragon.
    fromLogin(Wire(2, 68, 433).u32(6 + 61, 8).u32(10 + 61, 5));
    fromLogin(Wire(2, 69, 46).u32(42, 8));
    ASSERT_THAT(props->dragonballInfos(), SizeIs(7));
    EXPECT_EQ(std::tuple(+props->dragonballInfos()[1].ballID, +props->dragonballInfos()[6].ballID), std::tuple(5, 7));
    EXPECT_TRUE(props->isDragon(8) && !props->isDragon(0));
}

TEST_F(FeatureMessages, OffersWaitForTheMainMenuAndBehindTheTutorial) {
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainHall);
    // The last message lacks the byte at offset 27 that diamondAwards sets, so it must not add a
    // second awards page to the list checked at the end.
    for (const auto& message : {Wire(2, 18, 6), diamondAwards, signIn, Wire(2, 36, 32).u8(6, 1)}) fromLogin(message);
    EXPECT_THAT(takeRouteCalls(), IsEmpty());
    replayAtMainMenu();
    replayAtMainMenu();
    EXPECT_THAT(takeRouteCalls(), ElementsAre("tutorial offer"));

    state.mainMenuReplay = MainMenuReplay::HintToShow;
    replayAtMainMenu();  // Both queue themselves again, and the replay must still end.
    EXPECT_THAT(takeRouteCalls(), IsEmpty());

    state.mainMenuReplay = MainMenuReplay::Free;
    // The broke panel needs chips below the line and some relief left, so the line is put one
    // above what the player owns.
    state.brokeLine = kOwnChips + 1;
    state.reliefLeft = 1;
    replayAtMainMenu();
    EXPECT_THAT(takeRouteCalls(), ElementsAre("diamond awards", "sign in {}", "broke panel"));
}

TEST_F(FeatureMessages, AClubRefreshFetchesWhatChanged) {
    // 0x17 has four bits set, and four route calls follow once the club switch is on. Each script
    // answers with its own path, which shows in the route call which reply arrived.
    const auto refresh = Wire(6, 66, 11).u32(6, 12).u8(10, 0x17);
    for (const char* script : {"/clubinfo.php", "/clubmembinfo.php", "/clubreqinfo.php"}) web.answer(script, script);
    fromLogin(refresh);
    EXPECT_THAT(takeRouteCalls(), IsEmpty());
    setSwitch("club", true);
    fromLogin(refresh);
    EXPECT_THAT(takeRouteCalls(), ElementsAre("close club page", "clubs /clubinfo.php", "members 12 /clubmembinfo.php",
                                              "join requests 12 /clubreqinfo.php"));
    EXPECT_EQ(web.requests().back(), (WebServer::Request{"POST", "/clubreqinfo.php?clubid=12", "123"}));
}

TEST_F(FeatureMessages, DealerListsHaveNoTimeField) {
    // The fields start at offset 2, directly behind the first two bytes, where other messages
    // start at 6. The player's own rank and chips come first, and the list follows from offset 15.
    const auto ranking = [](int type) {
        return Wire(2, 128, 58).u8(2, type).u16(3, 1).u16(5, 6).u32(7, kOwnId).u32(11, 80).u16(15, 1).text(25, "ann");
    };
    for (int type = 1; type <= 4; ++type) EXPECT_THAT(eventsOf(ranking(type)), ElementsAre(204 + type));
    EXPECT_THAT(eventsOf(ranking(5)), IsEmpty());
    EXPECT_EQ(state.getHgRankList(Proto::DealerRankType::DealersToday).at(0).name.view(), "ann");
    EXPECT_EQ(std::tuple(+state.get_hgRankMon().rank, +state.get_hgRankMon().chips), std::tuple(6, 80));

    // Two entries of 7 bytes start at offset 6, and one of them ends up in the list. Its 123'456
    // is kept in whole units of 10'000, which gives 12.
    fromLogin(Wire(2, 130, 20).u16(2, 2).u8(6, 2).u16(7, 11).u8(13, 3).u16(14, 10).u32(16, 123'456));
    ASSERT_THAT(state.hgExpTypes(), SizeIs(1));
    EXPECT_EQ(+state.hgExpTypes()[0].value, 12u);
    // Room 150 lies between 100 and 200, the range the entry names, so it finds the dealer with id
    // 5.
    fromLogin(Wire(2, 89, 71).u32(6, 1).u32(10, 100).u32(14, 200).u32(18, 5));
    EXPECT_EQ(+state.getHgByRoomID(150).charID, 5u);
}

TEST_F(FeatureMessages, RoomListsReachTheLobby) {
    EXPECT_THAT(eventsOf(Wire(3, 4, 20).u8(6, 3).u16(8, 1).u32(10, 44)), ElementsAre(51, 45));
    EXPECT_THAT(eventsOf(Wire(3, 6, 121).u32(6, 44).u8(10, 2)), ElementsAre(51, 46));
    EXPECT_THAT(eventsOf(Wire(3, 113, 14).u8(6, 2).u16(7, 1).u32(9, 44).u8(13, 6)), IsEmpty());
    EXPECT_EQ(state.getWatchNum(enumGameRoomType::Middle, 44), 6);
    // A list without entries clears what the one before it stored, so the six watchers of room 44
    // are gone.
    fromLogin(Wire(3, 113, 9).u8(6, 2));
    EXPECT_EQ(state.getWatchNum(enumGameRoomType::Middle, 44), 0);
    EXPECT_THAT(eventsOf(Wire(3, 113, 9).u8(6, 3)), ElementsAre(210));
}

TEST_F(FeatureMessages, RequestsLeaveAsTheServersExpect) {
    // The room name is cut from 60 to 48 characters, which leaves one zero byte before the text
    // length at offset 141.
    requests::onRequestSendChat("hi", std::string(60, 'r'));
    requests::onRequestReadBBS(31);
    requests::requstBrokePanel();
    enterRoom();
    // The same request goes to the login server as 2/33 outside a room and to the room server as
    // 3/83 once the player is in one.
    requests::requstBrokePanel();
    settle();
    auto chat = Wire(2, 42, 145).u32(6, kOwnId).text(10, "u1001").text(59, "tom").text(92, std::string(48, 'r'));
    EXPECT_THAT(loginServer.takeMessages(),
                ElementsAre(chat.u16(141, 2).text(143, "hi"), Wire(2, 46, 10).u32(6, 31), Wire(2, 33, 6)));
    EXPECT_THAT(roomServer.takeMessages(), ElementsAre(Wire(3, 83, 15)));
}

}  // namespace
