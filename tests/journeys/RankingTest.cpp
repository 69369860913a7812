// The rank panel from the main menu: four rankings from the web service, paged twenty rows at a time.
#include "desktop/driver/DriveProtocol.h"
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "shop/CShopLayer.h"
#include "social/ranking/RankItem.h"
#include "social/ranking/RankLayer2.h"
#include "social/ranking/rankNotice.h"
#include "social/ranking/rankNotice2.h"
#include "standin/world/Person.h"
#include "support/Journey.h"
#include "ui/lists/RankPageCell.h"

namespace {

constexpr const char* kRankScript = "/vorn_sync_kw_list.php";

class Ranking : public Journey {
protected:
    using Journey::Journey;

    /// The rankings hold this many people, the player among them.
    void crowdTo(int people) { servers.web().setRankCrowd(people - 1 - static_cast<int>(standin::regulars().size())); }

    // Waits for rows, not for a fixed time, so it suits only a fetch that succeeds and brings
    // people.
    void openPanel() {
        logIn();
        driver.tap("onRank");
        waitFor("the first ranking", [&] { return !rows().empty(); });
    }

    RankLayer2& panel() const { return *driver.findKind<RankLayer2>(); }

    // Gives an empty vector while no panel is open, which lets openPanel poll it before the panel
    // exists. The pointers are to nodes of the list, so ask again after turning a page or changing
    // the tab.
    std::vector<RankItem*> rows() const {
        std::vector<RankItem*> found;
        if (auto* open = driver.findKind<RankLayer2>()) {
            for (const auto& node : open->list().m_nodeVec) {
                if (auto* row = dynamic_cast<RankItem*>(node.get())) found.push_back(row);
            }
        }
        return found;
    }

    /// The page cells and the places shown, as "上一页 21-40 下一页".
    std::string page() const {
        // The places are worked out from the page number and the count of rows, not read from the
        // rows. Page 1 with 20 rows gives 21-40, and page 2 with 5 rows gives 41-45.
        std::string cells;
        for (const auto& node : panel().list().m_nodeVec) {
            if (!dynamic_cast<RankPageCell*>(node.get())) continue;
            if (node->tag() == -1) cells += "上一页 ";
            if (node->tag() == -2) cells += " 下一页";
        }
        const auto shown = rows();
        const int first = panel().page() * 20 + 1;
        const std::string places =
            shown.empty() ? "" : fmt::format("{}-{}", first, first + static_cast<int>(shown.size()) - 1);
        // The places go in behind the cell for the previous page, or to the front when there is
        // none. The split is a length in bytes, as substr expects, not a count of characters.
        const std::size_t split = cells.starts_with("上一页") ? std::string_view("上一页 ").size() : 0;
        return cells.substr(0, split) + places + cells.substr(split);
    }

    // The tag is -1 for the previous page and -2 for the next, the same tags that page() reads. A
    // cell that is not in the list throws, so a wrong page fails at the turn itself.
    void turnPage(int tag) {
        for (const auto& node : panel().list().m_nodeVec) {
            if (!dynamic_cast<RankPageCell*>(node.get()) || node->tag() != tag) continue;
            // The cells stand at the two ends of the list, so the list is scrolled there first to
            // bring the cell under the tap.
            if (tag == -1) panel().scrollView().scrollToTop();
            if (tag == -2) panel().scrollView().scrollToBottom();
            driver.tap(node.get());
            driver.step(0.5);
            // Leaves the loop at once: the turned page has changed the very list that the loop
            // walks.
            return;
        }
        throw Driver::Error(fmt::format("no page cell {}", tag));
    }

    std::size_t fetches() const { return servers.web().requests(kRankScript).size(); }

    void pictureThePanel(std::string_view width) {
        crowdTo(45);
        openPanel();
        driver.step(1);
        // The shop's pill sits between the tabs and the close button, touching neither.
        const engine::Rect pill = driver.get("m_payButton")->worldBox();
        EXPECT_FALSE(pill.overlaps(driver.get("CloseBtn")->worldBox()));
        EXPECT_FALSE(pill.overlaps(driver.get("dsfBtn")->worldBox()));
        saveScreen(fmt::format("rank_panel_{}", width));
    }
};

class NarrowRanking : public Ranking {
protected:
    NarrowRanking() : Ranking(960) {}
};

class WideRanking : public Ranking {
protected:
    WideRanking() : Ranking(1400) {}
};

TEST_F(NarrowRanking, TheRowsShrinkToTheWindow) {
    pictureThePanel("960");
    // 900 is the row's full width, which the wide window keeps exactly; here it is enough that the
    // row is narrower.
    EXPECT_LT(rows().front()->worldBox().width, 900);
}

TEST_F(WideRanking, TheRowsKeepTheirSize) {
    pictureThePanel("1400");
    EXPECT_EQ(rows().front()->worldBox().width, 900);
}

TEST_F(Ranking, FortyFiveRowsArePagedTwentyTwentyAndFiveWithTheMedalsOnTop) {
    crowdTo(45);
    openPanel();
    driver.step(1);
    saveScreen("rank_panel");
    EXPECT_EQ(page(), "1-20 下一页");
    const auto top = rows();
    for (std::size_t i = 0; i < 4; ++i) {
        // Places 1 to 3 carry a medal, and the fourth, at index 3, shows its number instead.
        EXPECT_EQ(top[i]->find("medal")->isVisible(), i < 3) << i;
    }
    EXPECT_EQ(top[3]->find("place")->shownText(), "4");
    turnPage(-2);
    EXPECT_EQ(page(), "上一页 21-40 下一页");
    // The list had been scrolled to its bottom to reach the cell, so this shows that a new page
    // starts again from its first row.
    EXPECT_NEAR(rows().front()->worldBox().top(), panel().scrollView().worldBox().top(), 1);
    saveScreen("rank_panel_second_page");
    turnPage(-2);
    EXPECT_EQ(page(), "上一页 41-45");
    turnPage(-1);
    EXPECT_EQ(page(), "上一页 21-40 下一页");
}

TEST_F(Ranking, EachTabIsFetchedOnceAndAReopeningWithinThreeMinutesFetchesNothing) {
    crowdTo(45);
    openPanel();
    EXPECT_EQ(driver.text("_notic"), "你当前的排名: 第 42 名 ,得分: 123456");
    // Opening the panel fetched one ranking and the first three taps fetch one each, which makes
    // the four counted below. The last two taps return to rankings already held; ending on
    // "lovebtn" decides which notice and icon are expected.
    for (const char* tab : {"weekbtn", "lovebtn", "dsfBtn", "moneybtn", "lovebtn"}) {
        driver.tap(tab);
        driver.step(1);
    }
    EXPECT_EQ(fetches(), 4u);
    EXPECT_EQ(driver.text("_notic"), "你当前的排名: 第 32 名 ,得分: 1500");
    EXPECT_EQ(rows().front()->find("typeIcon")->pictureName(), "glamourIcon.png");
    driver.tap("CloseBtn");
    driver.step(1);
    // The steps count towards the three minutes too: five for the tabs, one for closing, these 170
    // and one after reopening make about 177 s, just under 180.
    engine::Clock::advance(170);
    driver.tap("onRank");
    driver.step(1);
    EXPECT_EQ(fetches(), 4u);
    EXPECT_EQ(rows().size(), 20u);
}

TEST_F(Ranking, RowsWithoutANameOrAHeadShowNoNameAndTheFirstHead) {
    crowdTo(45);
    openPanel();
    const auto shown = rows();
    // The stand-in leaves the name out of the fifth row and the head out of the seventh.
    EXPECT_EQ(shown[4]->find("name")->shownText(), "");
    // "100" is the head a row falls back to when the service sends none.
    EXPECT_EQ(shown[6]->row().faceid, "100");
    EXPECT_NE(shown[5]->find("name")->shownText(), "");
}

TEST_F(Ranking, APlayerBeyondTheShownPlacesIsNotRanked) {
    crowdTo(200);
    openPanel();
    EXPECT_TRUE(driver.hasText("未进排行榜"));
}

TEST_F(Ranking, AFailedFetchLeavesTheListEmptyAndTheShopButtonOpensTheShop) {
    // Set before the tap that fetches. openPanel is not used here, as its wait for a first row
    // would not be met.
    servers.web().fail(kRankScript);
    logIn();
    driver.tap("onRank");
    driver.step(2);
    EXPECT_TRUE(driver.hasText("暂时没有排行数据"));
    saveScreen("rank_panel_empty");
    driver.tap("m_payButton");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CShopLayer>());
}

TEST_F(Ranking, TheSecondNoticeStandsAboveTheFirstAndGoesBackToIt) {
    logIn();
    ASSERT_EQ(DriveProtocol{driver}.answer("open rankNotice"), R"({"ok":true})");
    driver.step(1);
    // Cancel does not close the first notice but puts the second on top of it, which is why the
    // first is found again once "closeSelf" has been tapped.
    driver.tap("Cancel");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<rankNotice2>());
    saveScreen("rank_notice_second");
    driver.tap("closeSelf");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<rankNotice2>());
    ASSERT_TRUE(driver.findKind<rankNotice>());
    saveScreen("rank_notice");
    driver.tap("Sure");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<rankNotice>());
    // "Sure" closes the notice and also stores the flag "tip", which is kept outside the node
    // tree.
    EXPECT_TRUE(engine::KeyValueStore::shared().boolean("tip"));
}

}  // namespace
