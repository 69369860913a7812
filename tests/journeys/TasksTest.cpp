// The daily tasks: the main menu's badge, the task centre from the menu and from the table, and claims.
#include <filesystem>

#include "activity/signin/SignEvery.h"
#include "activity/tasks/AchievementItem.h"
#include "activity/tasks/CTaskLayer.h"
#include "activity/tasks/TaskCell.h"
#include "common/text/Money.h"
#include "net/CDownLoadFile.h"
#include "proto/Rewards.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "support/Journey.h"
#include "ui/dialogs/Waitting.h"

using testing::ElementsAre;

namespace {

// The helpers walk the live node tree and pick the rows out by type, so shownIds gives the tasks
// in the order of the tree. The server's list has to be set before openFromMenu, which logs in, or
// be pushed afterwards with tellTasks.
class Tasks : public Journey {
protected:
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const auto& node : driver.tree()) {
            if (const auto* row = dynamic_cast<TaskCell*>(node.get())) ids.push_back(row->taskId());
        }
        return ids;
    }

    // Gives the first row with this number, or null. Two rows can bear the same number once a
    // shorter list has come, and then the upper one is meant.
    TaskCell* row(int taskID) const {
        for (const auto& node : driver.tree()) {
            if (auto* cell = dynamic_cast<TaskCell*>(node.get()); cell && cell->taskId() == taskID) return cell;
        }
        return nullptr;
    }

    // A missing node and a node that is no button both come back as null, since the cast passes
    // null through.
    static engine::Button* claimButton(TaskCell* cell) { return dynamic_cast<engine::Button*>(cell->find("m_sur")); }

    // A missing label and a hidden one both read as empty, so a match with some text also proves
    // that the label is switched on.
    std::string textIn(TaskCell* cell, std::string_view name) const {
        const auto* label = dynamic_cast<engine::Label*>(cell->find(name));
        return label && label->isVisible() ? std::string(label->shownText()) : "";
    }

    void openFromMenu() {
        logIn();
        driver.tap("onTask");
        driver.step(1);
        // A failed ASSERT in a helper leaves the helper alone; the test that called it runs on
        // without the layer.
        ASSERT_TRUE(driver.findKind<CTaskLayer>());
    }
};

TEST_F(Tasks, TheMenuBadgeCountsWhatWaitsAndTheCentreListsClaimableThenOpenThenClaimed) {
    logIn();
    // Tasks 5 and 12 wait to be claimed. They also lead the list below, before the open ones from
    // 2 to 16 and the claimed 1.
    EXPECT_EQ(driver.text("_tasktxt"), "2");
    driver.tap("onTask");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<CTaskLayer>());
    EXPECT_THAT(shownIds(), ElementsAre(5, 12, 2, 3, 11, 14, 16, 1));
    EXPECT_FALSE(driver.get<engine::Button>("taskBtn")->isEnabled());

    EXPECT_EQ(textIn(row(2), "name"), "渐入佳境");
    EXPECT_EQ(textIn(row(2), "_taskname"), "完成10局牌局");
    EXPECT_EQ(textIn(row(2), "_position"), "500金币");
    // The progress is split over two labels, "进行中  4" with its two spaces and "/10", so each part
    // is checked by itself.
    EXPECT_EQ(textIn(row(2), "taskProcess"), "进行中  4");
    EXPECT_EQ(textIn(row(2), "taskTotal"), "/10");
    EXPECT_FALSE(row(2)->find("m_sur")->isVisible());
    EXPECT_TRUE(row(5)->find("m_sur")->isVisible());
    EXPECT_EQ(textIn(row(1), "_progress"), "已完成");
    EXPECT_FALSE(row(1)->find("m_sur")->isVisible());
    // The first row has no separator above it.
    EXPECT_FALSE(row(5)->find("m_line")->isVisible());
    EXPECT_TRUE(row(12)->find("m_line")->isVisible());

    driver.step(2);
    // The "//" of the address is the server's to fold.
    ASSERT_FALSE(servers.web().requests("/res/task/task_5.png").empty());
    EXPECT_TRUE(servers.web().requests("/res/task/task_5.png").front().target.starts_with("//res/task/"));
    saveScreen("task_centre");
}

TEST_F(Tasks, ADoubleTapClaimsOnceAndTheNewListChipsAndBadgeFollow) {
    openFromMenu();
    const auto chipsBefore = clientState().role().chips;
    const engine::Node* claim = row(5)->find("m_sur");
    // Both touches go to the same spot with no step between them, so the second comes before the
    // test has given the server's answer time to arrive.
    driver.touch(claim->worldBox().center());
    driver.touch(claim->worldBox().center());
    driver.step(1);
    ASSERT_EQ(servers.login().requests().count<Proto::stClaimTaskC>(), 1);
    EXPECT_EQ(int{servers.login().requests().last<Proto::stClaimTaskC>()->taskID}, 5);

    // Task 5 pays 300. The braces make a plain number of the field before the macro takes it.
    EXPECT_EQ(Proto::Chips{clientState().role().chips}, chipsBefore + 300);
    EXPECT_EQ(textIn(row(5), "_progress"), "已完成");
    // Two waited before; with 5 claimed, 12 is left, and the menu's badge must agree once the
    // centre is closed.
    EXPECT_EQ(CTaskManager::shareTaskManager()->getTasksNum(), 1);
    driver.step(2);
    EXPECT_TRUE(row(12)->find("m_sur")->isVisible());
    driver.tap("CloseBtn");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CTaskLayer>());
    EXPECT_EQ(driver.text("_tasktxt"), "1");
}

TEST_F(Tasks, OnlyTheTaskTabsIdsAreClaimedAndAShorterListKeepsTheSurplusRows) {
    // Both tasks have reached their target, 1 of 1 and 2 of 2, so only the number can decide which
    // of them may be claimed here.
    servers.login().tasks() = {{.taskID = 18, .target = 1, .progress = 1}, {.taskID = 4, .target = 2, .progress = 2}};
    openFromMenu();
    driver.tap(row(18)->find("m_sur"));
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<Proto::stClaimTaskC>(), 0);
    // The button goes dead on the tap even though nothing is sent, and is back within three
    // seconds, the 1 before this line and the 2 after.
    EXPECT_FALSE(claimButton(row(18))->isEnabled());
    driver.step(2);
    EXPECT_TRUE(claimButton(row(18))->isEnabled());

    servers.login().tasks() = {{.taskID = 4, .target = 2, .progress = 2}};
    // The server pushes the list unasked. It has one entry for the two rows: the first row takes
    // task 4, the second gets nothing new and keeps the 4 it had, hence the two fours.
    servers.login().tellTasks();
    driver.step(1);
    EXPECT_THAT(shownIds(), ElementsAre(4, 4));
}

TEST_F(Tasks, TheTablesActivityButtonOpensTheCentreOverTheTable) {
    sitDown();
    driver.tap("onGameActivity");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<CTaskLayer>());
    // The same order as from the main menu: the table opens the same list.
    EXPECT_THAT(shownIds(), ElementsAre(5, 12, 2, 3, 11, 14, 16, 1));
    saveScreen("task_centre_table");
}

TEST_F(Tasks, TheHiddenShareButtonTakesAQuietPictureOfTheCentre) {
    openFromMenu();
    // A picture left from an earlier run would satisfy the exists check below, so it goes first.
    // The effects are cleared for the same reason.
    std::filesystem::remove(Utilities::getShareImageFile());
    audio.effects.clear();
    // Nothing shows the button; shown, it shares.
    driver.findKind<CTaskLayer>()->find("shareBtn")->setVisible(true);
    driver.tap("shareBtn");
    driver.step(0.5);
    EXPECT_TRUE(std::filesystem::exists(Utilities::getShareImageFile()));
    EXPECT_THAT(audio.effects, testing::Not(testing::Contains(testing::StartsWith("shutter"))));
}

}  // namespace

namespace {

// Adds the second tab to the fixture above and finds its cards in the same way. The file that
// describes the achievements comes from the web server, while their state comes from the login
// server on each visit.
class Achievements : public Tasks {
protected:
    std::vector<int> cards() const {
        std::vector<int> ids;
        for (const auto& node : driver.tree()) {
            if (auto* card = dynamic_cast<AchievementItem*>(node.get())) ids.push_back(card->achievementId());
        }
        return ids;
    }

    AchievementItem* card(int id) const {
        for (const auto& node : driver.tree()) {
            if (auto* found = dynamic_cast<AchievementItem*>(node.get()); found && found->achievementId() == id)
                return found;
        }
        return nullptr;
    }

    // Declaring this name hides the textIn of Tasks within this fixture. It reads any node's shown
    // text, where the other insists on a label.
    static std::string textIn(AchievementItem* item, std::string_view name) {
        const auto* label = item->find(name);
        return label && label->isVisible() ? std::string(label->shownText()) : "";
    }

    void openTab() {
        openFromMenu();
        driver.tap("achieveBtn");
        driver.step(1);
    }
};

TEST_F(Achievements, TheTabAsksOnEveryVisitAndForTheFileUntilItHasCome) {
    // The file fails on the first visit, arrives on the second and is kept for the third. That
    // gives two requests for the file but three to the login server.
    servers.web().fail("/res/achieve/achieve.xml", 500);
    openTab();
    EXPECT_TRUE(driver.findKind<Waitting>());
    driver.tap("onTask");
    driver.step(0.5);
    servers.web().restore("/res/achieve/achieve.xml");
    driver.tap("achieveBtn");
    driver.step(1);
    driver.tap("onTask");
    driver.step(0.5);
    driver.tap("achieveBtn");
    driver.step(1);
    EXPECT_EQ(servers.web().requests("/res/achieve/achieve.xml").size(), 2u);
    EXPECT_EQ(servers.login().requests().count<Proto::stAchievementsC>(), 3);
    EXPECT_EQ(driver.findKind<CTaskLayer>()->find("title")->shownText(), "成就");
    // The record without pictures is not shown.
    EXPECT_THAT(cards(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Achievements, AFileThatArrivesOnTheTaskTabLeavesTheTasksInView) {
    openFromMenu();
    driver.tap("achieveBtn");
    // Back before the answer has come.
    driver.tap("onTask");
    driver.step(1);
    ASSERT_EQ(servers.web().requests("/res/achieve/achieve.xml").size(), 1u);
    EXPECT_THAT(shownIds(), ElementsAre(5, 12, 2, 3, 11, 14, 16, 1));
    EXPECT_TRUE(cards().empty());
    driver.tap("achieveBtn");
    driver.step(1);
    EXPECT_THAT(cards(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(servers.web().requests("/res/achieve/achieve.xml").size(), 1u);
}

TEST_F(Achievements, CardsShowProgressFromTheOwnChipsAndHandsAndClaimAReachedOne) {
    openTab();
    ASSERT_THAT(cards(), ElementsAre(1, 2, 3, 4));
    driver.step(2);
    // Card 2 measures the own chips against a million and card 4 the hands played against 500, so
    // the expected texts are built from the client's state and not written out.
    EXPECT_EQ(textIn(card(2), "progessText"),
              Utilities::GetMoneyString(clientState().role().chips, 4) + "/" + Utilities::GetMoneyString(1'000'000, 4));
    const std::uint32_t hands = clientState().role().m_allPlayRound;
    EXPECT_EQ(textIn(card(4), "progessText"), fmt::format("{}/500", hands));
    // Card 3 has been claimed already and its button is dead; card 1 is reached and still offers
    // its 5000.
    EXPECT_EQ(textIn(card(3), "getStaus"), "已达成");
    EXPECT_EQ(textIn(card(1), "getStaus"), "领取5000筹码");
    EXPECT_FALSE(dynamic_cast<engine::Button*>(card(3)->find("receiveBtn"))->isEnabled());
    EXPECT_FALSE(servers.web().requests("/res/achieve/rich_1.png").empty());
    saveScreen("task_centre_achievements");

    const auto chips = clientState().role().chips;
    driver.tap(card(1)->find("receiveBtn"));
    waitFor("the claim", [&] { return servers.login().requests().count<Proto::stClaimAchievementC>() == 1; });
    // The wait ends once the server has the request; the answer needs this time to change the card
    // and the chips.
    driver.step(0.5);
    EXPECT_EQ(textIn(card(1), "getStaus"), "已达成");
    EXPECT_EQ(Proto::Chips{clientState().role().chips}, chips + 5000);
    // A claimed one sends nothing.
    driver.tap(card(3)->find("receiveBtn"));
    driver.step(0.5);
    EXPECT_EQ(servers.login().requests().count<Proto::stClaimAchievementC>(), 1);
}

}  // namespace

namespace {

class TasksAtWidth : public testing::WithParamInterface<int>, public Journey {
protected:
    // gtest sets the parameter before it builds the fixture, so the width can go to Journey in the
    // constructor.
    TasksAtWidth() : Journey(static_cast<float>(GetParam())) {}
};

TEST_P(TasksAtWidth, TheTaskCentreAndTheSignInFit) {
    // This and the chips have to be set before the login, which brings both to the client.
    servers.login().pushesSignInAtLogin = true;
    // The widest amount there is.
    servers.player().chips = 1'234'000'000'000;
    logIn();
    waitFor("the sign-in", [&] { return driver.findKind<SignEvery>() != nullptr; });
    driver.step(2);
    // Nothing dims the main menu beneath the sign-in: its close button covers none of the menu's corner buttons.
    const engine::Rect close = driver.get("HideLayer")->worldBox();
    for (const char* button : {"onMail", "onHelp", "onSetting"})
        EXPECT_FALSE(close.overlaps(driver.get(button)->worldBox())) << button;
    saveScreen(fmt::format("sign_in_{}", GetParam()));
    // The sign-in lies over the menu and has to be closed before the task button can be tapped.
    driver.tap("HideLayer");
    driver.step(1);
    driver.tap("onTask");
    driver.step(2);
    // The shop's pill sits between the tabs and the close button, touching neither.
    const engine::Rect pill = driver.get("m_payButton")->worldBox();
    EXPECT_FALSE(pill.overlaps(driver.get("CloseBtn")->worldBox()));
    EXPECT_FALSE(pill.overlaps(driver.get("loginBtn")->worldBox()));
    saveScreen(fmt::format("task_centre_{}", GetParam()));
    driver.tap("achieveBtn");
    driver.step(2);
    saveScreen(fmt::format("task_centre_achievements_{}", GetParam()));
    driver.tap("pockerBtn");
    driver.step(2);
    saveScreen(fmt::format("task_centre_poker_{}", GetParam()));
    driver.tap("loginBtn");
    driver.step(2);
    saveScreen(fmt::format("task_centre_login_{}", GetParam()));
}

// Each width runs as a test of its own, and the width in the picture names keeps the runs from
// overwriting each other.
INSTANTIATE_TEST_SUITE_P(Widths, TasksAtWidth, testing::Values(960, 1136, 1400));

}  // namespace
