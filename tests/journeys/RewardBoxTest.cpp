// The table's reward box: the time box's countdown and claim, two tasks, and closing.
#include "activity/box/GamingRewardNode.h"
#include "common/Routes.h"
#include "journeys/TableJourney.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "state/activity/CTaskManager.h"
#include "table/GamePlayLayer.h"
#include "table/chat/TalkDialog.h"

namespace {

class RewardBox : public TableJourney {
protected:
    /// The table's box button opens it.
    GamingRewardNode* openBox() {
        waitFor("the table's box", [&] { return driver.find("timebox"); });
        press("timebox");
        return driver.findKind<GamingRewardNode>();
    }

    // Replaces the login server's whole list before telling the client. The half second gives the
    // message time to arrive.
    void setTasks(std::vector<Proto::questItem> tasks) {
        servers.login().tasks() = std::move(tasks);
        servers.login().tellTasks();
        driver.step(0.5);
    }
};

TEST_F(RewardBox, TheCountdownShowsHoursOnlyWhenThereAreAnyAndOffersTheBoxAtZero) {
    // At a table that deals no hand, so that no box message starts the countdown again.
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    Proto::stBoxTime time;
    time.boxIndex = 1;
    time.seconds = 600;
    servers.room().send(time);
    auto* box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), driver.findKind<GamePlayLayer>());
    EXPECT_EQ(box->tag(), GamingRewardNode::kTag);

    // The text runs one second behind the argument: 3725 is 1 h 2 min 5 s and reads 01:02:04. The
    // second argument picks the reward: 1 pays 100, 2 pays 200 and 3 pays 400.
    box->runTimeView(3725, 2);
    EXPECT_EQ(driver.text("desc1"), "01:02:04");
    EXPECT_EQ(driver.text("pro1"), "+200");
    EXPECT_FALSE(driver.find("btn1"));
    driver.step(1);
    EXPECT_EQ(driver.text("desc1"), "01:02:03");

    box->runTimeView(59, 1);
    EXPECT_EQ(driver.text("desc1"), "00:58");
    saveScreen("reward_box");

    // Nothing left and less than nothing look the same: the clock stops at 00:00 instead of going
    // negative, and the button carries the reward.
    for (const int seconds : {0, -5}) {
        box->runTimeView(seconds, 3);
        EXPECT_EQ(driver.text("desc1"), "00:00") << seconds;
        EXPECT_EQ(driver.text("btn1"), "+400") << seconds;
    }
    // Emptied so that the request found below can only come from the tap.
    servers.room().requests().clear();
    driver.tap("btn1");
    expectRequest(request(94, 15));
    EXPECT_EQ(driver.findKind<GamingRewardNode>(), box);
}

TEST_F(RewardBox, AnOpenedBoxPaysItsRewardAndStartsTheNextLevelsCountdown) {
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    table().setBoxSeconds(0);
    Proto::stBoxTime time;
    time.boxIndex = 1;
    servers.room().send(time);
    openBox();
    // Read before the tap, since the claim changes the server's own count.
    const Proto::Chips before = servers.player().chips;
    driver.tap("btn1");
    waitFor("the next box", [&] { return driver.text("pro1") == "+200"; });
    EXPECT_EQ(servers.player().chips, before + 100);
    // The next level runs 600 seconds, and its first second may or may not have passed by now.
    EXPECT_THAT(driver.text("desc1"), testing::AnyOf("10:00", "09:59"));
    EXPECT_FALSE(driver.find("btn1"));
    waitFor("the chips", [&] { return clientState().role().chips == before + 100; });
}

TEST_F(RewardBox, TheTaskRowsShowAClaimableTaskFirstAndClaimIt) {
    sitDown();
    // A claimable, B under way, D and E claimed: D and E, then B over the first row, then A over it.
    setTasks({{.taskID = 1, .target = 1, .progress = 1},
              {.taskID = 2, .target = 10, .progress = 3},
              {.taskID = 3, .target = 1, .progress = 1, .state = 1},
              {.taskID = 4, .target = 1, .progress = 1, .state = 1}});
    openBox();
    EXPECT_EQ(driver.text("tittle2"), "初来乍到");
    EXPECT_EQ(driver.text("desc2"), "1/1");
    EXPECT_EQ(driver.text("pro2"), "+200金币");
    EXPECT_TRUE(driver.find("btn2"));
    EXPECT_EQ(driver.text("tittle3"), "乐此不疲");
    EXPECT_EQ(driver.text("pro3"), "已完成");
    EXPECT_FALSE(driver.find("btn3"));
    saveScreen("reward_box_tasks");

    driver.tap("btn2");
    waitFor("the claim", [&] { return servers.login().requests().count<Proto::stClaimTaskC>() == 1; });
    EXPECT_EQ(int{servers.login().requests().last<Proto::stClaimTaskC>()->taskID}, 1);
    driver.step(0.5);
    // The new list refills the open box.
    EXPECT_TRUE(driver.findKind<GamingRewardNode>());
    // The task is claimed in the new list, so its row has no button any more.
    EXPECT_FALSE(driver.find("btn2"));
}

// The one task could be claimed, yet a list of one fills neither row.
TEST_F(RewardBox, WithASingleTaskTheRowsKeepTheLayoutsText) {
    sitDown();
    setTasks({{.taskID = 1, .target = 1, .progress = 1}});
    openBox();
    EXPECT_EQ(driver.text("tittle2"), "每日任务");
    EXPECT_FALSE(driver.find("btn2"));
}

TEST_F(RewardBox, ATouchBesideItClosesItAndReachesWhatLiesThere) {
    sitDown();
    openBox();
    // Inside it stays open.
    const engine::Rect box = driver.get("bg")->worldBox();
    driver.touch({box.x + 10, box.y + 10});
    driver.step(0.2);
    ASSERT_TRUE(driver.findKind<GamingRewardNode>());

    // The touch that closes the box is not swallowed: the same tap also presses the chat button
    // under it.
    driver.tap("m_talkBtn");
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<GamingRewardNode>());
    EXPECT_TRUE(driver.findKind<TalkDialog>());
    // The route returns whether there was a box to close: false here, true further down.
    EXPECT_FALSE(routes().activity.closeRewardBox());
    // The chat lies over the table's box.
    driver.back();
    driver.step(0.5);

    openBox();
    EXPECT_TRUE(routes().activity.closeRewardBox());
    EXPECT_FALSE(driver.findKind<GamingRewardNode>());

    openBox();
    driver.back();
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<GamingRewardNode>());
}

}  // namespace
