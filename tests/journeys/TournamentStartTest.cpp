// A signed-up multi-table tournament: the warnings before it starts, the start notice that takes the player from his
// cash table to the tournament's, once however often it is pressed, also when its room answers late, the way back to
// its table after a lost link, and the way out of a match that ended before its table showed.
#include "common/SceneManager.h"
#include "net/ServerLinks.h"
#include "proto/RoomEntry.h"
#include "proto/Seats.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "tournament/notices/GameSystemMttStartNotice.h"
#include "ui/dialogs/ProgressHUD.h"

namespace {

using namespace Proto;

constexpr std::uint32_t kQuickMatch = 5;
constexpr std::uint32_t kDailyMatch = 1;

class TournamentStart : public Journey {
protected:
    TournamentStart() {
        // Far enough ahead for every warning.
        desk().findMtt(kQuickMatch)->startsAfter = 5 * 60 + 40;
    }

    standin::TournamentDesk& desk() { return servers.login().tournaments(); }
    void signUp(std::uint32_t matchID) {
        stSignUpMttC request;
        request.matchID = matchID;
        SendLoginServerData(request);
        waitFor("the sign-up", [matchID] { return clientState().isSignUpMtt(matchID); });
    }
    bool roomIsOfType(ServerRoomType type) { return clientState().roomInfo().roomType == type; }

    /// Signed up to the quick match, the player sits at a cash table when it starts, and its notice shows.
    void startTheMatchAtACashTable() {
        logIn();
        signUp(kQuickMatch);
        sitDown();
        desk().startMatch(*desk().findMtt(kQuickMatch));
        waitFor("the start notice", [] { return GameSystemMttStartNotice::INTANCE.get() != nullptr; });
        driver.step(1);
    }

    /// He follows the notice into the match, up to his seat at its table.
    void takeTheSeatAtTheMatchTable() {
        driver.tap("onEnter");
        waitForTheSeatAtTheMatchTable();
    }

    void waitForTheSeatAtTheMatchTable() {
        waitFor("the seat at the tournament table", [this] {
            return currentScene() == SceneType::Table && roomIsOfType(ServerRoomType::MultiTable) &&
                   clientState().getSelfSeat() != 0;
        });
        driver.step(2);
    }

    /// He leaves the match table through its menu and confirms it, up to the rank dialog.
    void leaveTheMatchTable() {
        driver.tap("onMenu");
        driver.step(0.5);
        driver.tap("onLeave");
        driver.step(0.5);
        ASSERT_TRUE(driver.hasText("是否退出比赛？"));
        driver.tap("onRightBtnClicked");
        waitFor("the rank dialog", [this] { return driver.find("goBackBtn") != nullptr; });
    }

    /// Whichever way the link to the match's room is lost, the entry sent on the new link while the room server is
    /// silent is answered once it speaks again: so the player is seated again, and his leave is answered.
    void loseTheMatchTableIntoASilentRoomServer(const std::function<void()>& loseTheLink) {
        startTheMatchAtACashTable();
        takeTheSeatAtTheMatchTable();

        const int entries = servers.room().requests().count<stEnterRoomC>();
        servers.room().silence();
        loseTheLink();
        waitFor(
            "the entry again", [&] { return servers.room().requests().count<stEnterRoomC>() > entries; }, 60);
        driver.step(1);
        servers.room().silence(false);
        waitFor("the seat again", [] { return clientState().getSelfSeat() != 0; });
        driver.step(2);

        leaveTheMatchTable();
        // Sent back to the room by the login server, he leaves it for the main menu.
        driver.tap("goBackBtn");
        waitFor("the main menu", [] { return currentScene() == SceneType::MainMenu; });
    }
};

TEST_F(TournamentStart, TheWarningsAndTheNoticeLeadFromACashTableIntoTheMatch) {
    logIn();
    signUp(kQuickMatch);
    signUp(kDailyMatch);
    sitDown();
    waitForText("【MTT】午间快速赛 比赛剩余时间 5 分钟,请做好参赛准备！", 60);
    waitForText("【MTT】午间快速赛 比赛剩余时间 2 分钟,请做好参赛准备！", 200);
    waitForText("【MTT】午间快速赛 比赛剩余时间 1 分钟,请前往比赛大厅准备比赛！", 80);

    waitFor(
        "the start notice", [] { return GameSystemMttStartNotice::INTANCE.get() != nullptr; }, 90);
    EXPECT_TRUE(driver.hasText("MTT“已开赛¸请前往比赛界面进入比赛"));
    driver.step(1);
    EXPECT_TRUE(driver.hasText("午间快速赛已经开始，快来参赛！"));
    EXPECT_TRUE(clientState().isMttStart(kQuickMatch));
    saveScreen("tournament_start_notice");

    const int leaves = servers.room().requests().count<stUserLeave>();
    driver.tap("onEnter");
    waitFor("the tournament table",
            [this] { return currentScene() == SceneType::Table && roomIsOfType(ServerRoomType::MultiTable); });
    EXPECT_EQ(servers.room().requests().count<stUserLeave>(), leaves + 1);
    EXPECT_EQ(clientState().currentMatchId, kQuickMatch);
    EXPECT_FALSE(clientState().isSignUpMtt(kQuickMatch));
    driver.step(2);

    // At a tournament table a leave would strand the player, so a second match's start only toasts.
    desk().startMatch(*desk().findMtt(kDailyMatch));
    waitFor("the second start", [] { return clientState().isMttStart(kDailyMatch); });
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("MTT“已开赛¸请前往比赛界面进入比赛"));
    EXPECT_EQ(driver.find("onEnter"), nullptr);
}

// The lost room link ends in one re-login, after which the login server sends the player back to the match's room.
TEST_F(TournamentStart, ACutRoomLinkAtTheMatchTableLeadsBackToTheSameSeat) {
    startTheMatchAtACashTable();
    takeTheSeatAtTheMatchTable();
    const auto seat = clientState().getSelfSeat();

    servers.room().cut();
    waitFor("the loss", [] { return clientState().getSelfSeat() == 0; });
    waitFor(
        "the same seat again",
        [&] {
            return currentScene() == SceneType::Table && roomIsOfType(ServerRoomType::MultiTable) &&
                   clientState().getSelfSeat() == seat;
        },
        2);
    EXPECT_EQ(clientState().currentMatchId, kQuickMatch);
    driver.step(2);
    EXPECT_FALSE(ProgressHUD::isShown());
    EXPECT_EQ(currentScene(), SceneType::Table) << "the delayed change to the main menu was not called off";
}

TEST_F(TournamentStart, AMatchOverWhileItsTableLoadsStillLetsThePlayerLeaveIt) {
    startTheMatchAtACashTable();
    driver.tap("onEnter");
    // The result comes while the loading scene shows, so that no table is there to show it.
    waitFor("the match's table at the server",
            [this] { return servers.room().table() && servers.room().table()->isMatch(); });
    ASSERT_EQ(currentScene(), SceneType::Loading);
    servers.room().matches().endMtt(5);
    waitFor("the tournament table",
            [this] { return currentScene() == SceneType::Table && roomIsOfType(ServerRoomType::MultiTable); });
    driver.step(2);

    leaveTheMatchTable();
    driver.step(1);
    EXPECT_EQ(driver.text("matchRankNum"), "5");
    driver.tap("goBackBtn");
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

// The leave from the cash table has made the loading scene ready; the match's room must still be waited for, or the
// table is built as a cash table and neither shows the result nor leads out of the match.
TEST_F(TournamentStart, ASlowMatchRoomIsWaitedForAfterTheLeaveFromTheCashTable) {
    startTheMatchAtACashTable();
    servers.room().withhold(Proto::stRoomInfo::id);
    driver.tap("onEnter");
    waitFor("the match's table at the server",
            [this] { return servers.room().table() && servers.room().table()->isMatch(); });
    driver.step(3);
    EXPECT_EQ(currentScene(), SceneType::Loading) << "the table came before its room";
    servers.room().release(Proto::stRoomInfo::id);
    waitFor("the tournament table", [] { return currentScene() == SceneType::Table; });
    EXPECT_TRUE(roomIsOfType(ServerRoomType::MultiTable));
    driver.step(2);
    EXPECT_TRUE(driver.hasText("锦标赛"));

    leaveTheMatchTable();
    driver.tap("goBackBtn");
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

// The notice stays on show until the table goes; pressed again once its leave has been answered and the match's room
// entered, its enter must not send a second leave, which the server takes for a walk-out from the match's table.
TEST_F(TournamentStart, TheNoticeEntersTheMatchOnceHoweverOftenItIsPressed) {
    startTheMatchAtACashTable();
    const int leaves = servers.room().requests().count<stUserLeave>();
    driver.tap("onEnter");
    driver.tap("onEnter");
    // The frame that takes the leave's answer sends the entry; the table goes only with the next.
    waitFor("the entry into the match's room", [] { return clientState().currentMatchId == kQuickMatch; });
    ASSERT_NE(driver.find("onEnter"), nullptr);
    driver.tap("onEnter");
    waitForTheSeatAtTheMatchTable();
    EXPECT_EQ(servers.room().requests().count<stUserLeave>(), leaves + 1);

    leaveTheMatchTable();
    driver.tap("goBackBtn");
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

// A silent room link is given up after its time-out.
TEST_F(TournamentStart, ASilentRoomLinkAtTheMatchTableStillLetsThePlayerLeaveIt) {
    loseTheMatchTableIntoASilentRoomServer([] {});
}

// A cut login link takes the room link with it at once.
TEST_F(TournamentStart, ACutLoginLinkAtTheMatchTableWhileTheRoomServerIsSilentStillLetsThePlayerLeaveIt) {
    loseTheMatchTableIntoASilentRoomServer([this] { servers.login().cut(); });
}

TEST_F(TournamentStart, AMatchBroughtForwardStartsAtItsNewTimeAndOncePlayedRunsAgain) {
    logIn();
    signUp(kDailyMatch);
    sitDown();
    desk().reschedule(*desk().findMtt(kDailyMatch), 90);
    driver.step(80);
    EXPECT_FALSE(clientState().isMttStart(kDailyMatch));
    waitFor("the start notice", [] { return GameSystemMttStartNotice::INTANCE.get() != nullptr; });
    EXPECT_TRUE(clientState().isMttStart(kDailyMatch));

    // Once played, it runs again for those who sign up anew.
    desk().reschedule(*desk().findMtt(kDailyMatch), 90);
    EXPECT_FALSE(desk().isSignedUp(kDailyMatch));
    signUp(kDailyMatch);
    waitFor("the sign-up for the next run", [this] { return desk().isSignedUp(kDailyMatch); });
    EXPECT_FALSE(desk().hasStarted(kDailyMatch));
    waitFor(
        "the next run", [this] { return desk().hasStarted(kDailyMatch); }, 120);
}

}  // namespace
