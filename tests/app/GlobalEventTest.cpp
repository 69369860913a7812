/*
 * Feeds platform events and raw server messages into a logged-in client and checks what the player
 * sees, what the state keeps and what is sent on. Platform events go in through postEvent, login
 * server messages through fromLogin with a Wire whose setters take a byte offset and a value. The
 * outcomes are read from the driver's nodes, the route calls, the event recorder and the shared
 * state. Several tests send messages that build on each other, so their order matters.
 */
#include "platform/vorn/CVornGenerate.h"
#include "support/SessionStage.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"
#include "ui/effects/ChipEffect.h"

namespace {

using namespace testing;

class GlobalEvent : public SessionStage {
protected:
    // Logging in here gives each test a live login connection, the one the logout test expects to
    // lose.
    GlobalEvent() { logIn(); }

    // The values come back in the seat test: 44 and 4 in the visit sent to the room server, 40'000
    // as the big blind of "2万/4万", 5 as the pending seat, and "friend" as the key to the nickname.
    Wire invitation() const {
        return withRoomServer(Wire(3, 42, 157).u32(6, 44).u8(10, 4).u32(11, 40'000).u8(32, 5).text(37, "friend"), 135);
    }
};

TEST_F(GlobalEvent, PlatformResultsAreToasted) {
    // The event carries a pointer to this record, so it has to outlive the loop that posts it.
    const PlatformFailure failure{.message = "对方已是好友"};
    const std::tuple<Event, EventData, const char*, bool> cases[] = {
        {Event::FriendRequestFailed, &failure, "对方已是好友", true},
        {Event::ShareSucceeded, enumShareType::Invitation, "邀请发送成功", true},
        {Event::ShareFailed, enumShareType::Share, "分享失败", true},
        {Event::PurchaseFailed, {}, "购买商品失败，请重试!", false},
        {Event::VerificationCodeSent, {}, "获取验证码成功", false},
    };
    for (const auto& [id, data, toast, stillWaiting] : cases) {
        // Raised anew for each case: the last two events must take it down, the first three must
        // leave it up.
        ProgressHUD::show();
        postEvent(id, data);
        EXPECT_TRUE(driver.hasText(toast)) << toast;
        EXPECT_EQ(ProgressHUD::isShown(), stillWaiting) << toast;
    }
}

TEST_F(GlobalEvent, APlatformLogoutEndsTheSession) {
    postEvent(Event::PlatformLoggedOut);
    EXPECT_EQ(currentScene(), SceneType::Login);
    EXPECT_FALSE(loginServer.isClientConnected());
    EXPECT_THAT(java.analyticsEvents(), Contains("LogoutGame"));
}

TEST_F(GlobalEvent, AnAcceptedInvitationLeadsToItsSeat) {
    CVornGenerate::sharedVornGenerate()->AddVornUserData("friend")->nickname = "小美";
    fromLogin(invitation());
    driver.step(1);
    EXPECT_THAT(driver.text("m_desc"), AllOf(HasSubstr("小美"), HasSubstr("盲注： 2万/4万")));
    EXPECT_EQ(driver.find("m_left_btn")->pictureName(), "button_gold.png");
    EXPECT_EQ(driver.find("m_right_btn")->pictureName(), "button_slate.png");
    saveScreen("table-invitation");
    driver.tap("m_left_btn");
    driver.step(1);
    EXPECT_THAT(roomServer.takeMessages(), ElementsAre(visit(7, 68).u32(63, 44).u8(67, 4)));
    // The seat is not part of the visit; it waits in the game data.
    EXPECT_EQ(state.getGameData()->pendingSeatID, 5);
    EXPECT_THAT(takeRouteCalls(), ElementsAre("join", "leave to main menu"));
}

TEST_F(GlobalEvent, AnInvitationRunsOutAndIsNotShownAtATable) {
    fromLogin(invitation());
    // The invitation is still there after 15 + 14 = 29 and gone after 31. It must vanish without
    // being accepted, hence the check that no room server was contacted.
    driver.step(15);
    fromLogin({0, 0});  // A heartbeat, or the silence would end the session first.
    driver.step(14);
    EXPECT_TRUE(driver.find("m_desc"));
    driver.step(2);
    EXPECT_FALSE(driver.find("m_desc") || roomServer.isClientConnected());

    enterRoom();
    fromLogin(invitation());
    EXPECT_FALSE(driver.find("m_desc"));
}

TEST_F(GlobalEvent, TheReasonForNewChipsChoosesTheCelebration) {
    // The amount is eight bytes wide and starts at 15, so it ends exactly at the message size of
    // 23.
    const auto chips = [](int reason) { return Wire(2, 12, 23).u8(14, reason).u64(15, 888); };
    fromLogin(chips(2));
    EXPECT_FALSE(driver.findKind<ChipEffect>());
    fromLogin(chips(12));
    EXPECT_TRUE(driver.findKind<ChipEffect>() && !QxDialog::isShown());
    fromLogin(chips(27));
    EXPECT_EQ(driver.text("centerLabel"), "时段奖励888金币");
    // Without this the dialog of the previous message would still be up and spoil the last check.
    QxDialog::hide();
    setSwitch("specialReward", false);
    fromLogin(chips(27));
    EXPECT_FALSE(QxDialog::isShown());
}

TEST_F(GlobalEvent, CharmAndMasterScoreReachTheRole) {
    // MasterScoreChanged is expected to carry this earlier score, 40, while the role already holds
    // the new 55 at the end.
    state.role().masterScore = 40;
    fromLogin(Wire(2, 21, 10).u32(6, -3));
    fromLogin(Wire(2, 24, 14).u32(6, 8).u32(10, 55));
    const auto& role = state.role();
    EXPECT_EQ(std::tuple(+role.charm, +role.tournamentsPlayed, +role.masterScore), std::tuple(-3, 8, 55));
    EXPECT_THAT(events.entries, Contains(FieldsAre(Event::MasterScoreChanged, 40, "")));
}

TEST_F(GlobalEvent, TheMailListKeepsAttachmentsUpToTheFirstEmptyOne) {
    auto mail = Wire(0, 0, 210).u32(0, 5).u8(5, 1).text(6, "礼物").text(160, "12-26");
    // Attachment slots start at 108 and take six bytes: a two-byte id and a four-byte count. Slot
    // 3 stays empty, so 94 in slot 4 must not be read.
    for (const int slot : {0, 1, 2, 4}) mail.u16(108 + 6 * slot, 90 + slot).u32(110 + 6 * slot, 10);
    // Only two records follow, whatever the 500 says, and two mails are expected. They differ in
    // their number and in byte 107, and only the one with that byte set ends up with attachments.
    // The later record comes first in the list.
    fromLogin(Wire(2, 47, 8).u16(6, 500).append(mail).append(Wire(mail).u32(0, 6).u8(107, 1)));
    EXPECT_EQ(events.count(Event::MailAdded), 2);
    ASSERT_THAT(state.mails(), SizeIs(2));
    const auto& newest = state.mails()[0];
    EXPECT_EQ(std::tuple(newest.id, newest.isRead, newest.subject, newest.timeText),
              std::tuple(6, true, "礼物", "12-26"));
    EXPECT_THAT(newest.attachments, ElementsAre(FieldsAre(90, 10), FieldsAre(91, 10), FieldsAre(92, 10)));
    EXPECT_THAT(state.mails()[1].attachments, IsEmpty());
}

TEST_F(GlobalEvent, TheCardPartyFollowsTheServer) {
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->id = "me";
    fromLogin(Wire(3, 95, 29).u32(15, 7).u8(19, 1).u16(20, 3).u16(22, 2).u8(24, 1).u32(25, 10));
    EXPECT_EQ(state.cardPartyId, 7);
    EXPECT_THAT(web.requests().back().target, EndsWith("/activityClient.xml"));
    // All three messages name item 3. This one sets leftaward to 6 and adds "ann"; the next, the
    // player's own claim, lowers it to 5 and adds the id "me".
    fromLogin(Wire(2, 72, 61).u8(6, 3).u8(7, 1).u32(8, 6).text(12, "ann"));
    fromLogin(Wire(2, 74, 7).u8(6, 3));
    const auto& item = state.getGameCardPartyActivity().at(0);
    EXPECT_EQ(std::tuple(item.progress, item.leftaward, item.status), std::tuple(2, 5, ActivityStatus::Claimed));
    EXPECT_THAT(item.winners, ElementsAre("ann", "me"));
}

TEST_F(GlobalEvent, ATournamentEntryLivesFromSignUpToResult) {
    fromLogin(Wire(4, 21, 11).u32(7, 1));
    // Match 1 came with byte 6 at zero and is not kept. Of 2, 3 and 4, the next two messages
    // remove 2 and 3, which leaves match 4 for the rest of the test.
    for (const int match : {2, 3, 4}) fromLogin(Wire(4, 21, 11).u8(6, 1).u32(7, match));
    fromLogin(Wire(4, 23, 10).u32(6, 2));
    fromLogin(Wire(4, 50, 11).u32(7, 3));
    ASSERT_THAT(state.mttInfos(), SizeIs(1));

    fromLogin(Wire(4, 27, 18).u32(6, 4));
    fromLogin(withRoomServer(Wire(4, 28, 49).u32(6, 4).u8(14, 1), 27));
    EXPECT_THAT(takeRouteCalls(), ElementsAre("start warning", "start notice"));
    EXPECT_THAT(events.entries, Contains(FieldsAre(Event::MttStarted, 4, "")));
    EXPECT_TRUE(state.isMttStart(4));

    state.currentMatchId = 4;
    enterRoom(1, 8);
    // The message names no match, so the entry to drop comes from currentMatchId. At a table the
    // entry stays; from the main menu the same message removes it.
    fromLogin(Wire(4, 40, 16));
    EXPECT_TRUE(state.isSignUpMtt(4)) << "the table ends the match itself";
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
    fromLogin(Wire(4, 40, 16));
    EXPECT_FALSE(state.isSignUpMtt(4));
}

TEST_F(GlobalEvent, TheTutorialsDialogsAreForNewPlayersOnly) {
    state.mainMenuReplay = MainMenuReplay::HintToShow;
    // The second pass posts the same events with the tutorial finished and the replay set to Free,
    // and must add no route calls to the two of the first pass.
    for (int time = 0; time < 2; ++time) {
        postEvent(Event::TutorialFinished);
        postEvent(Event::TutorialLeft);
        state.tutorialState = GuideStore::kTutorialFinished;
        state.mainMenuReplay = MainMenuReplay::Free;
    }
    EXPECT_THAT(takeRouteCalls(), ElementsAre("tutorial end", "tutorial hint"));
}

}  // namespace
