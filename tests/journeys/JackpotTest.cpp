// The jackpot panel at the table: the pool, the prizes and rules, the last winners, and the switch.
#include <set>

#include "activity/jackpot/LuckyPool.h"
#include "activity/jackpot/LuckyPoolItem.h"
#include "common/text/Money.h"
#include "journeys/TableJourney.h"
#include "proto/TableExtras.h"
#include "standin/room/Jackpot.h"

namespace {

// Opens the jackpot panel at a table and reads the rows of its winners' tab.
class Jackpot : public TableJourney {
protected:
    using TableJourney::TableJourney;

    // If the panel is missing, the assertion ends this helper but not the test that called it.
    void openPanel() {
        sitDown();
        driver.tap("luckyBtn");
        driver.step(1);
        ASSERT_TRUE(driver.findKind<LuckyPool>());
    }

    // Lists the winners' rows that exist at this moment, in the order of the tree. Rows are added
    // over time and replaced by a new list, so the pointers must not be kept across either.
    std::vector<LuckyPoolItem*> rows() const {
        std::vector<LuckyPoolItem*> found;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<LuckyPoolItem*>(node.get())) found.push_back(row);
        }
        return found;
    }

    // The amount as text, already shortened. The tests therefore put the expected number through
    // GetMoneyString() with the same 4.
    static std::string amountOf(const LuckyPoolItem* row) { return std::string(row->find("chip")->shownText()); }
};

TEST_F(Jackpot, ThePanelShowsThePoolThePricesAndTheRules) {
    openPanel();
    EXPECT_EQ(servers.room().requests().count<Proto::stBonusListC>(), 1);
    // The pool at opening is the one of the room's enter answer.
    EXPECT_EQ(driver.text("chip"), Utilities::GetMoneyString(2'468'024, 4));
    EXPECT_FALSE(servers.web().requests("/res/luckyPool.xml").empty());
    EXPECT_TRUE(driver.hasText("皇家同花顺：奖池的 50%"));
    // A disabled button marks the open tab, so the panel starts with the prizes.
    EXPECT_FALSE(driver.get<engine::Button>("bonusBtn")->isEnabled());
    // The quick start seats the player in a middle room.
    EXPECT_EQ(driver.text("buy"), "100");
    saveScreen("jackpot_prizes");

    driver.tap("ruleBtn");
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("奖池奖金以系统记录为准。"));
    EXPECT_FALSE(driver.hasText("皇家同花顺：奖池的 50%"));
    // The file is fetched once while the panel lives.
    EXPECT_EQ(servers.web().requests("/res/luckyPool.xml").size(), 1u);

    Proto::stBonusInfo pool;
    // Far more than the 4,294,967,295 that fit in 32 bits, so an amount cut on its way to the
    // label would be seen. It is sent while the rules are open: the pool changes on any tab shown
    // here.
    pool.amount = 12'345'678'901'234;
    servers.room().send(pool);
    driver.step(0.5);
    EXPECT_EQ(driver.text("chip"), Utilities::GetMoneyString(12'345'678'901'234, 4));
}

TEST_F(Jackpot, TheWinnersTabShowsTheLast21FromTheLastBackwards) {
    openPanel();
    driver.tap("rewardBtn");
    // The rows are added bit by bit, and two seconds are enough for all of them.
    driver.step(2);
    const auto shown = rows();
    const auto winners = standin::jackpotWinners();
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(amountOf(shown.front()), Utilities::GetMoneyString(static_cast<std::int64_t>(winners[29].amount), 4));
    // Winner 29 is on top and winner 9 at the bottom: 29 - 9 + 1 = 21 rows, counted from the end
    // of the list.
    EXPECT_EQ(amountOf(shown.back()), Utilities::GetMoneyString(static_cast<std::int64_t>(winners[9].amount), 4));
    // Each row asks the channel for its winner's head, and shows the icon it names.
    const auto lookups = servers.web().requests("/vorn_sync_kw_changeinfo.php");
    EXPECT_TRUE(std::ranges::any_of(
        lookups, [&](const auto& lookup) { return lookup.field("kwaccount") == winners[29].account.str(); }));
    // The platform's own head may come after it and take its place. The icon is the sheet's small head, so that no
    // large loose picture is decoded in the frame that fills the rows.
    waitFor("a head icon", [&] {
        return std::ranges::any_of(shown, [](const LuckyPoolItem* row) {
            return row->find("headerframe")->pictureName().starts_with("small_head");
        });
    });
    saveScreen("jackpot_winners");
}

TEST_F(Jackpot, AWinnersListThatArrivesWhileRowsAreAddedStartsTheTabAgain) {
    openPanel();
    driver.tap("rewardBtn");
    // Short enough that rows have begun to appear but are not all there, which is when the new
    // list has to arrive.
    driver.step(0.1);
    ASSERT_FALSE(rows().empty());
    servers.room().send(Proto::pack(Proto::stBonusList(), standin::jackpotWinners(3)));
    driver.step(2);
    // Exactly three: the rows already added are gone, and the rest of the old list is not added
    // after them.
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(Jackpot, RowsTakeTheirPlacesWhileTheyAreAdded) {
    openPanel();
    driver.tap("rewardBtn");
    driver.step(0.1);
    const auto shown = rows();
    ASSERT_GE(shown.size(), 3u);
    // Makes sure that the look comes in the middle of the filling. With all 21 rows there, the
    // test would say nothing about the places they have on the way.
    ASSERT_LT(shown.size(), 21u) << "still adding";
    // A set drops equal values, so two rows at the same height would make it smaller than the list
    // of rows.
    std::set<float> heights;
    for (const LuckyPoolItem* row : shown) heights.insert(row->worldBox().y);
    EXPECT_EQ(heights.size(), shown.size()) << "no row lies on another";
    // The centre of the first row is turned into world coordinates, because the list checks points
    // of the world.
    EXPECT_TRUE(driver.find("list")->containsWorldPoint(shown.front()->toWorld(shown.front()->size().center())))
        << "the first stays in view";
}

TEST_F(Jackpot, AnEmptyWinnersListSaysSo) {
    openPanel();
    driver.tap("rewardBtn");
    driver.step(2);
    EXPECT_FALSE(driver.hasText("暂时还没有人中奖"));
    servers.room().send(Proto::pack(Proto::stBonusList(), standin::jackpotWinners(0)));
    driver.step(2);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(driver.hasText("暂时还没有人中奖"));
    saveScreen("jackpot_winners_empty");
    driver.tap("ruleBtn");
    driver.step(0.5);
    // The message belongs to the winners' tab and must not stay over the rules.
    EXPECT_FALSE(driver.hasText("暂时还没有人中奖"));
}

TEST_F(Jackpot, TheSwitchEntersNowAndInEveryRoomOfTheType) {
    openPanel();
    // Forgets what was sent while sitting down and opening, so that the count below is the switch
    // alone.
    servers.room().requests().clear();
    driver.tap("onSignUp");
    driver.step(0.5);
    ASSERT_EQ(servers.room().requests().count<Proto::stBuyLuckyPoolC>(), 1);
    EXPECT_EQ(servers.room().requests().last<Proto::stBuyLuckyPoolC>()->on, 1);
    EXPECT_TRUE(driver.find("m_autoCarry_checked"));
    // The request, the tick on the panel and the server's own state are compared after each tap,
    // so that the three cannot drift apart.
    EXPECT_TRUE(servers.room().jackpotSwitch);

    driver.tap("onSignUp");
    driver.step(0.5);
    EXPECT_EQ(servers.room().requests().last<Proto::stBuyLuckyPoolC>()->on, 0);
    EXPECT_FALSE(driver.find("m_autoCarry_checked"));
    EXPECT_FALSE(servers.room().jackpotSwitch);
}

TEST_F(Jackpot, ATapBesideThePanelClosesItAndADragDoesNot) {
    openPanel();
    // The drag begins and ends beside the panel, so the place alone would close it; the movement
    // is what keeps it open.
    driver.drag({10, 10}, {10, 200});
    driver.step(0.5);
    EXPECT_TRUE(driver.findKind<LuckyPool>());
    driver.touch({20, 20});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<LuckyPool>());
}

class JackpotAtWidth : public testing::WithParamInterface<int>, public Jackpot {
protected:
    // The parameter is a whole number so that it can go into the names of the pictures, and is
    // turned into the width here.
    JackpotAtWidth() : Jackpot(static_cast<float>(GetParam())) {}
};

TEST_P(JackpotAtWidth, EveryTabFits) {
    openPanel();
    saveScreen(fmt::format("jackpot_prizes_{}", GetParam()));
    driver.tap("rewardBtn");
    // Gives the rows time to be complete before the picture is taken.
    driver.step(2);
    saveScreen(fmt::format("jackpot_winners_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, JackpotAtWidth, testing::Values(960, 1136, 1400));

}  // namespace
