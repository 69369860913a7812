// A platform ranking paged twenty rows at a time; nothing in the game opens it yet, so the test makes it.
#include "account/profile/CMainUserInfoLayer.h"
#include "account/profile/OthersInfoLayer.h"
#include "engine/nodes/ColorLayer.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "social/ranking/platform/CRankPageView.h"
#include "social/ranking/platform/RankCell.h"
#include "support/Journey.h"

using testing::ElementsAre;

namespace {

// Fixture that builds one ranking page by hand and feeds it lists. The page is kept between calls
// of show, so a test can watch how its state survives a change of list.
class PlatformRank : public Journey {
protected:
    CRankPageView& show(const std::vector<stVornUserData*>& list) {
        // Made on the first call only. A later call hands its list to the same page, which may by
        // then stand on a page number that the new list lacks.
        if (!m_view) {
            enter();
            // Nothing holds the page yet; a plain ground stands in for a panel in the pictures.
            engine::runningScene()->addChild(engine::make<engine::ColorLayer>(engine::Color{17, 26, 41, 255}));
            m_view = engine::make<CRankPageView>(engine::Size{900, 400});
            m_view->setPosition({118, 60});
            engine::runningScene()->addChild(m_view);
        }
        m_view->setData(&list, true, enumRankScoreType::PersonalScore, 0);
        driver.step(0.2);
        return *m_view;
    }

    void enter() {
        // std::exchange returns the old value, so the first call logs in and later ones return at
        // once. Tests that need the platform's data early may call it before show.
        if (std::exchange(m_entered, true)) return;
        logIn();
        driver.step(1);
    }

    /// That many users, the player first.
    static std::vector<stVornUserData*> users(int count) {
        auto* platform = CVornGenerate::sharedVornGenerate();
        // The list starts with the player, so even a count of 0 gives one entry. After him, scores
        // fall as the index rises: index 1 is vorn7001 with 999,999 points.
        std::vector<stVornUserData*> list{platform->AddVornUserData(platform->GetVornMainUserData()->id)};
        for (int i = 1; i < count; ++i) {
            stVornUserData* user = platform->AddVornUserData(fmt::format("vorn7{:03}", i));
            user->nickname = fmt::format("榜上{}", i);
            user->setScore(enumRankScoreType::PersonalScore, 1'000'000 - i);
            list.push_back(user);
        }
        return list;
    }

    void turn(CRankPageView& view, int cell) {
        // Turning goes through the same method as a press on a row, with a special value in place
        // of the index.
        view.onCellClick(cell);
        driver.step(0.2);
    }

    RankCell* cellOf(int index) const {
        for (const auto& node : driver.tree()) {
            // A row is recognised by the user it points to, not by its position. The test must set
            // m_list first; a user outside the drawn page gives null.
            if (auto* cell = dynamic_cast<RankCell*>(node.get()); cell && cell->getDate() == m_list->at(index)) {
                return cell;
            }
        }
        return nullptr;
    }

    engine::Ref<CRankPageView> m_view;
    bool m_entered = false;
    const std::vector<stVornUserData*>* m_list = nullptr;
};

TEST_F(PlatformRank, TwentyOneUsersMakeTwoPagesAndOnlyTheVeryFirstRowHasNoLine) {
    // One more than a full page of twenty, so the second page holds a single row.
    const auto list = users(21);
    m_list = &list;
    CRankPageView& view = show(list);
    saveScreen("platform_rank_page");
    EXPECT_EQ(view.drawnRows().size(), 20u);
    ASSERT_TRUE(cellOf(0));
    EXPECT_FALSE(cellOf(0)->find("m_line")->isVisible());
    // The first place is shown as a picture, while index 3 shows its place as text, counted from
    // 1.
    EXPECT_EQ(cellOf(0)->find("m_gold")->pictureName(), "general4_num1.png");
    EXPECT_EQ(cellOf(3)->find("ranktxt")->shownText(), "4");
    turn(view, CRankPageView::kNextPage);
    // Drawn rows are indexes into the whole list: the row is 20 here, not 0. It leads its page and
    // still keeps its line, which only index 0 goes without.
    EXPECT_THAT(view.drawnRows(), ElementsAre(20));
    EXPECT_TRUE(cellOf(20)->find("m_line")->isVisible());
}

TEST_F(PlatformRank, AShorterListShowsItsLastPage) {
    const auto list = users(21);
    CRankPageView& view = show(list);
    turn(view, CRankPageView::kNextPage);
    ASSERT_EQ(view.page(), 1);
    // Five users fill one page, so page 1 no longer exists and the view must fall back to page 0.
    const auto shorter = users(5);
    show(shorter);
    EXPECT_EQ(view.page(), 0);
    EXPECT_THAT(view.drawnRows(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(PlatformRank, EachRowAsksForItsPlayerOnceThoughEveryAnswerRedrawsTheFrames) {
    enter();
    // Players whom the server knows: their answers come with VIP data.
    const std::vector<stVornUserData*> list = CVornGenerate::sharedVornGenerate()->GetVornFriendListData();
    ASSERT_FALSE(list.empty());
    // Clears what the login has asked, so that only the requests of the rows are counted.
    servers.login().requests().clear();
    show(list);
    // Long enough for the answers to arrive and redraw the frames; a redraw that asked again would
    // raise a count above 1.
    driver.step(10);
    std::map<std::string, int> asked;
    for (const auto& message : servers.login().requests().of(Proto::stFindOtherC::id)) {
        ++asked[Proto::read<Proto::stFindOtherC>(message)->account.str()];
    }
    EXPECT_EQ(asked.size(), list.size());
    for (const auto& [account, times] : asked) EXPECT_EQ(times, 1) << account;
}

TEST_F(PlatformRank, TheOwnRowOpensTheOwnProfileAndAnotherThatPlayers) {
    enter();
    const auto list = users(3);
    CRankPageView& view = show(list);
    view.onCellClick(1);
    driver.step(1);
    ASSERT_TRUE(driver.findKind<OthersInfoLayer>());
    EXPECT_EQ(driver.findKind<OthersInfoLayer>()->user()->id, "vorn7001");
    // Pressed while the other player's profile is still open, which is what the last check depends
    // on.
    view.onCellClick(0);
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CMainUserInfoLayer>());
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>()) << "the own profile takes the other's place";
}

}  // namespace

#include "desktop/driver/DriveProtocol.h"
#include "social/ranking/platform/RankLayer.h"
#include "social/share/RankDialog.h"

namespace {

class PlatformRankPanel : public Journey {
protected:
    RankLayer& open() {
        logIn();
        driver.step(1);
        // The login may already have asked the platform for lists; forgetting those calls leaves
        // requests with the panel's own.
        java.forgetCalls();
        EXPECT_EQ(DriveProtocol{driver}.answer("open RankLayer"), R"({"ok":true})");
        return *driver.findKind<RankLayer>();
    }

    // Adds up the three scopes, so it tells how often the panel asked but not for which list.
    std::size_t requests() const {
        std::size_t count = 0;
        for (const char* method : {"onRequestFriendRankList", "onRequestWorldRankList", "onRequestAreaRankList"}) {
            count += java.callsOf(method).size();
        }
        return count;
    }
};

TEST_F(PlatformRankPanel, ItWaitsForTheAreaListOfChipsAndAsksAgainOnlyForOtherScopes) {
    RankLayer& panel = open();
    EXPECT_TRUE(panel.isWaiting());
    waitFor("the area list", [&] { return !panel.isWaiting(); });
    saveScreen("platform_rank_panel");
    const std::size_t first = requests();
    EXPECT_EQ(first, 1u);
    // Friends are new and cost one request. The area list came with the opening, and the second
    // press on friends finds its list present, so three presses raise the count from 1 to 2.
    for (const char* scope : {"m_friendBtn", "m_cityBtn", "m_friendBtn"}) {
        driver.tap(scope);
        driver.step(1);
    }
    EXPECT_EQ(requests(), first + 1) << "the first scope shown of a type is not asked for again";
}

TEST_F(PlatformRankPanel, AShareAfterTheCardHasClosedItselfHidesNothing) {
    RankLayer& panel = open();
    panel.OnShare();
    driver.step(1);
    ASSERT_TRUE(panel.shareDialog());
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<RankDialog>());
    EXPECT_FALSE(panel.shareDialog()) << "the panel still holds the card that closed itself";
    auto* platform = CVornGenerate::sharedVornGenerate();
    // Stands for a choice that arrives after the card is gone. The share must still reach the
    // platform, once, without touching the closed card.
    panel.onShareToFriend(platform->GetVornFriendListData().front());
    driver.step(1);
    EXPECT_THAT(java.callsOf("onRequestShareToUser"), testing::SizeIs(1));
}

}  // namespace
