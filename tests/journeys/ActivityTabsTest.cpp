// The activity tabs of the task centre: card-party prizes on the poker tab, login and hands-played prizes on the login
// tab, and their claims.
#include <fmt/format.h>

#include "activity/claim/GameActivityInfo.h"
#include "activity/rows/GameActivityContentCard.h"
#include "activity/rows/GameActivityContentNew.h"
#include "activity/tasks/CTaskLayer.h"
#include "engine/widgets/Button.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/generalTips.h"
#include "ui/effects/ChipEffect.h"

using testing::ElementsAre;

namespace {

// Casts each node of the driver's tree and keeps tree order, so a test can compare the result with
// the order of the rows on the tab. The pointers belong to the tree and go stale once a row is
// destroyed.
template <class Row>
std::vector<Row*> rowsOf(const Driver& driver) {
    std::vector<Row*> rows;
    for (const auto& node : driver.tree()) {
        if (auto* row = dynamic_cast<Row*>(node.get()); row && row->isVisible()) rows.push_back(row);
    }
    return rows;
}

// Gives null when the node is missing or is no Button, since dynamic_cast passes null through. The
// tests here use the result unchecked, so the name has to exist in the row.
engine::Button* button(engine::Node* row, std::string_view name) {
    return dynamic_cast<engine::Button*>(row->find(name));
}

std::string text(engine::Node* row, std::string_view name) {
    return std::string(row->find(name)->shownText());
}

// Two ways lead to these tabs. openTab goes through the task centre right after login; the tests
// that call tellCardParty sit down first and open the activities from the table, because that
// message comes from the room server.
class ActivityTabs : public Journey {
protected:
    // A failed ASSERT_TRUE leaves this helper alone, not the test that called it, so the test body
    // runs on and its own checks fail as well.
    void openTab(std::string_view tab) {
        logIn();
        driver.tap("onTask");
        driver.step(1);
        ASSERT_TRUE(driver.findKind<CTaskLayer>());
        driver.tap(tab);
        driver.step(1);
    }

    GameActivityContentNew* pokerRow(int id) const {
        for (auto* row : rowsOf<GameActivityContentNew>(driver)) {
            if (row->itemId() == id) return row;
        }
        return nullptr;
    }

    // Keeps the order of the tree, so an ElementsAre on these ids checks the sorting of the tab as
    // well as its contents.
    std::vector<int> loginRows() const {
        std::vector<int> ids;
        for (auto* row : rowsOf<GameActivityContentCard>(driver)) ids.push_back(row->getProperty()->id);
        return ids;
    }

    // Searches again on each call, so a test that asks for the row after a claim reads the current
    // one even if the list was rebuilt in between.
    GameActivityContentCard* loginRow(int id) const {
        for (auto* row : rowsOf<GameActivityContentCard>(driver)) {
            if (row->getProperty()->id == id) return row;
        }
        return nullptr;
    }

    // Counts every child of the node, the slash included: "0/3" gives 3, not 2.
    static int digits(GameActivityContentNew* row) {
        return static_cast<int>(row->find("cardsNode")->children().size());
    }

    // Sends the status and its items as one message from the room, then steps so that the client
    // has handled it before the caller looks at the rows.
    void tellCardParty(const std::vector<Proto::tCardPartyItem>& items) {
        Proto::stCardPartyStatus status;
        status.activityID = 1;
        servers.room().send(Proto::pack(status, items));
        driver.step(1);
    }
};

TEST_F(ActivityTabs, ThePokerTabShowsEachPrizeWithItsHandDigitsAndPrizesLeftAndAsksForWinnersOnce) {
    openTab("pockerBtn");
    ASSERT_EQ(rowsOf<GameActivityContentNew>(driver).size(), 5u);
    // One request for each of the five rows. The same count is checked again at the end, after the
    // tab has been left and reopened.
    EXPECT_EQ(servers.login().requests().count<Proto::stActivityWinnersC>(), 5);
    auto* flush = pokerRow(1);
    ASSERT_TRUE(flush);
    EXPECT_EQ(flush->find("paiImg")->pictureName(), "tonghua.png");
    EXPECT_EQ(pokerRow(5)->find("paiImg")->pictureName(), "huangjiatonghuashun.png");
    // "0/3": a digit, the slash and a digit, side by side.
    ASSERT_EQ(digits(flush), 3);
    EXPECT_EQ(flush->find("cardsNode")->children()[1]->pictureName(), "ActivityNumM.png");
    // Glyphs stacked on one spot would still pass the count and the picture check, so the
    // positions are compared too.
    EXPECT_GT(flush->find("cardsNode")->children()[2]->position().x,
              flush->find("cardsNode")->children()[1]->position().x);
    // Before the room has said how many are left, none is, and only the disabled button shows.
    EXPECT_EQ(text(flush, "leftTime"), "0/100");
    EXPECT_FALSE(flush->find("getBtn")->isVisible());
    EXPECT_TRUE(flush->find("cannotgetBtn")->isVisible());
    EXPECT_FALSE(button(flush, "cannotgetBtn")->isEnabled());
    EXPECT_FALSE(driver.get<engine::Button>("pockerBtn")->isEnabled());
    // Only visible nodes are found.
    EXPECT_FALSE(driver.find("_shopNode"));
    EXPECT_FALSE(driver.find("rewardListBtn"));
    EXPECT_FALSE(driver.find("shareBtn"));
    driver.step(2);
    EXPECT_FALSE(servers.web().requests("/res/activity1/prize_chips.png").empty());
    saveScreen("task_centre_poker");

    // Leaves for the tasks and comes back. A second round of requests would raise the count from
    // five to ten.
    driver.tap("onTask");
    driver.step(0.5);
    driver.tap("pockerBtn");
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<Proto::stActivityWinnersC>(), 5);
}

TEST_F(ActivityTabs, APrizesRulesOpenOverTheTaskCentreAndATapClosesThem) {
    openTab("pockerBtn");
    driver.tap(pokerRow(1)->find("ruleBtn"));
    driver.step(0.5);
    auto* rules = driver.findKind<generalTips>();
    ASSERT_TRUE(rules);
    // The rules are a child of the task centre, so they lie over it and it goes on showing beneath
    // them.
    EXPECT_TRUE(dynamic_cast<CTaskLayer*>(rules->parent()));
    EXPECT_TRUE(driver.hasText("在任意牌桌以同花赢得3局，奖励2万金币。"));
    EXPECT_TRUE(driver.findKind<CTaskLayer>()->isShowing());
    saveScreen("task_centre_poker_rules");
    driver.touch(engine::windowSize().center());
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<generalTips>());
    // The closing touch must be spent on the rules: the tab button is still there, so the touch
    // did not close the task centre as well.
    EXPECT_TRUE(driver.find("pockerBtn"));
}

TEST_F(ActivityTabs, ARowFollowsItsItemWhileTheRoomAppendsNewOnesAndClaimsIt) {
    sitDown();
    driver.tap("onGameActivity");
    driver.step(1);
    driver.tap("pockerBtn");
    driver.step(1);
    // The pointer is kept across both messages. The checks below read the same row object, so they
    // fail if the row still looks at the place where its item used to be.
    auto* flush = pokerRow(1);
    ASSERT_TRUE(flush);
    // Many items the file does not know move the stored list elsewhere; the rows look their items up again.
    std::vector<Proto::tCardPartyItem> unknown;
    for (std::uint16_t id = 10; id < 60; ++id) unknown.push_back({.itemID = id, .progress = 1, .awardsLeft = 1});
    tellCardParty(unknown);
    // Arrives after fifty other items, with the goal of three reached and 99 prizes left. The row
    // has to find item 1 by its id to show "99/100" and offer the claim.
    tellCardParty({{.itemID = 1, .progress = 3, .status = 1, .awardsLeft = 99}});
    EXPECT_EQ(text(flush, "leftTime"), "99/100");
    ASSERT_TRUE(flush->find("getBtn")->isVisible());
    EXPECT_TRUE(button(flush, "getBtn")->isEnabled());

    driver.tap(flush->find("getBtn"));
    driver.step(1);
    ASSERT_EQ(servers.login().requests().count<Proto::stActivityClaimC>(), 1);
    // Copies the field into a plain int first, because EXPECT_EQ takes its arguments by reference.
    EXPECT_EQ(int{servers.login().requests().last<Proto::stActivityClaimC>()->itemID}, 1);
}

TEST_F(ActivityTabs, ThePhonePrizeOpensItsContactForm) {
    sitDown();
    driver.tap("onGameActivity");
    driver.step(1);
    driver.tap("pockerBtn");
    driver.step(1);
    tellCardParty({{.itemID = 3, .progress = 1, .status = 1, .awardsLeft = 4}});
    driver.tap(pokerRow(3)->find("getBtn"));
    driver.step(1);
    EXPECT_TRUE(driver.findKind<GameActivityInfo>());
    // The tap alone claims nothing for this prize, unlike the flush prize, whose tap sends the
    // claim straight away. The form has to be answered first.
    EXPECT_EQ(servers.login().requests().count<Proto::stActivityClaimC>(), 0);
}

TEST_F(ActivityTabs, TheLoginTabOrdersClaimableThenOpenThenClaimedAndClaimsWithAChipRain) {
    // The flags count from zero while the ids count from one: clearing claimed[1] makes item 2
    // open again, and item 1 stays claimed.
    servers.login().loginDays().claimed[1] = 0;
    openTab("loginBtn");
    // Item 2 can be claimed, item 3 stands at five of seven days, item 1 is claimed already.
    EXPECT_THAT(loginRows(), ElementsAre(2, 3, 1));
    // Five days are logged in, as the "5/7" of item 3 shows, yet this claimable item shows its own
    // goal of three on both sides of the slash.
    EXPECT_EQ(text(loginRow(2), "process"), "3/3");
    EXPECT_TRUE(button(loginRow(2), "rewardGetBtn")->isEnabled());
    EXPECT_EQ(text(loginRow(3), "process"), "5/7");
    EXPECT_FALSE(button(loginRow(3), "rewardGetBtn")->isEnabled());
    EXPECT_EQ(text(loginRow(3), "rewardGetBtn"), "领取");
    EXPECT_EQ(text(loginRow(1), "rewardGetBtn"), "已领取");
    EXPECT_FALSE(loginRow(1)->find("total")->isVisible());
    saveScreen("task_centre_login");

    const auto chipsBefore = clientState().role().chips;
    driver.tap(loginRow(2)->find("rewardGetBtn"));
    // The second tap comes with no step in between. The first one has to mark the row as claimed
    // at once, without waiting for the server, or two claims would go out.
    driver.tap(loginRow(2)->find("rewardGetBtn"));
    EXPECT_EQ(text(loginRow(2), "rewardGetBtn"), "已领取");
    EXPECT_TRUE(driver.findKind<ChipEffect>());
    driver.step(1);
    ASSERT_EQ(servers.login().requests().count<Proto::stClaimLogonsC>(), 1);
    // The claim names the item by its goal of three days, not by its id, which is 2.
    EXPECT_EQ(int{servers.login().requests().last<Proto::stClaimLogonsC>()->days}, 3);
    EXPECT_EQ(Proto::Chips{clientState().role().chips}, chipsBefore + 5000);
    EXPECT_TRUE(loginRow(2)->isClaimed());
}

/// A login file whose second activity holds these rewards.
std::string activityFile(std::string_view secondActivity) {
    // The only braces in this text are the placeholder; any others added to the XML would have to
    // be doubled for fmt. Braces inside the argument are inserted as they are.
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
  <Activity name="牌型派对" type="0" tips="">
    <Reward id="1" itemid="1" totalnum="100" poketype="6" pokenum="3" items="1-20000" text="拿到3次同花"/>
  </Activity>
  {}
</Root>)",
                       secondActivity);
}

TEST_F(ActivityTabs, ALoginItemWhoseIdHasNoClaimedFlagIsNeverClaimable) {
    // Five days logged in; the record has flags for the ids 1 to 8 alone.
    servers.login().loginDays().claimed[1] = 0;
    servers.web().answer("/res/activityClient.xml", activityFile(R"(<Activity name="天天有礼" type="2" tips="">
      <Reward id="9" days="1" items="1-1" text="累计登录1天"/><Reward id="2" days="3" items="1-1" text="累计登录3天"/>
    </Activity>)"));
    openTab("loginBtn");
    // The file lists 9 before 2. The claimable item moves to the front, and 9 counts as open, not
    // as claimed.
    EXPECT_THAT(loginRows(), ElementsAre(2, 9));
    EXPECT_TRUE(loginRow(2)->isClaimable());
    EXPECT_FALSE(loginRow(9)->isClaimable());
    EXPECT_FALSE(button(loginRow(9), "rewardGetBtn")->isEnabled());
    // Five days against a goal of one: the goal is met, so it is the missing flag that keeps the
    // button disabled.
    EXPECT_EQ(text(loginRow(9), "process"), "5/1");
}

TEST_F(ActivityTabs, AHandsPlayedItemOfAnUncountedRoomTypeCountsNoHands) {
    // Twelve hands in room type 3.
    servers.web().answer("/res/activityClient.xml", activityFile(R"(<Activity name="牌局有礼" type="1" tips="">
      <Reward id="1" roomtype="7" playnum="1" items="1-1" text="玩1局"/>
      <Reward id="2" roomtype="3" playnum="10" items="1-1" text="玩10局"/>
    </Activity>)"));
    openTab("loginBtn");
    // The file order is 1, 2. Item 2 has 12 hands for a goal of 10 and comes first as claimable;
    // item 1 finds no count for room type 7 and stays at zero.
    EXPECT_THAT(loginRows(), ElementsAre(2, 1));
    EXPECT_EQ(text(loginRow(1), "process"), "0/1");
    EXPECT_FALSE(loginRow(1)->isClaimable());
    EXPECT_EQ(text(loginRow(2), "process"), "12/10");
    EXPECT_TRUE(loginRow(2)->find("total")->isVisible());

    driver.tap(loginRow(2)->find("rewardGetBtn"));
    driver.step(1);
    ASSERT_EQ(servers.login().requests().count<Proto::stClaimPlayRoundsC>(), 1);
    const auto sent = servers.login().requests().last<Proto::stClaimPlayRoundsC>();
    // The claim carries the goal of 10 hands, not the 12 that were played, together with the room
    // type.
    EXPECT_EQ(std::tuple(int{sent->roomType}, int{sent->hands}), std::tuple(3, 10));
}

}  // namespace

namespace {

TEST_F(ActivityTabs, ListsWithNothingToShowSaySo) {
    // Both answers are set before openTab logs in, so the client gets the empty lists whenever it
    // fetches them.
    servers.web().answer("/res/activityClient.xml", R"(<?xml version="1.0" encoding="UTF-8"?><Root></Root>)");
    servers.web().answer("/res/achieve/achieve.xml", R"(<?xml version="1.0" encoding="UTF-8"?><Root></Root>)");
    openTab("onLogin");
    EXPECT_TRUE(rowsOf<GameActivityContentCard>(driver).empty());
    EXPECT_TRUE(driver.hasText("暂时没有活动，敬请期待"));
    saveScreen("task_centre_login_empty");
    driver.tap("onAchieve");
    driver.step(1);
    EXPECT_TRUE(driver.hasText("暂时没有成就"));
    // Each tab has its own note. Changing tabs must take the old one away, and the tasks opened
    // last show neither.
    EXPECT_FALSE(driver.hasText("暂时没有活动，敬请期待"));
    driver.tap("onTask");
    driver.step(1);
    EXPECT_FALSE(driver.hasText("暂时没有成就"));
}

}  // namespace
