// The hunt for the dragon balls, from the main menu.
#include "common/SceneManager.h"
#include "common/text/PictureNames.h"
#include "proto/Props.h"
#include "proto/Social.h"
#include "shop/dragon/DragonItem.h"
#include "shop/dragon/DragonMain.h"
#include "shop/dragon/DragonNotice.h"
#include "standin/world/Person.h"
#include "support/Journey.h"
#include "ui/dialogs/Waitting.h"

namespace {

// Opens the hunt and finds the parts of its rows by name. Rows are counted from 1 in the tests, as
// the balls are.
class Hunt : public Journey {
protected:
    using Journey::Journey;

    // The assertion leaves just this helper when the hunt did not open, and the test that called
    // it runs on. The second of stepping comes first so that the panel has time to appear.
    void openHunt() {
        logIn();
        driver.tap("caaa");
        driver.step(1);
        ASSERT_TRUE(driver.findKind<DragonMain>());
    }

    // The rows come in the order of the node tree, and inRow() takes that order for the order of
    // the balls. The pointers are borrowed from the tree, so the tests ask again after stepping
    // instead of keeping them.
    std::vector<DragonItem*> rows() const {
        std::vector<DragonItem*> found;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<DragonItem*>(node.get())) found.push_back(row);
        }
        return found;
    }

    /// The visible node of that name in the row of the ball, or null.
    engine::Node* inRow(std::size_t ball, std::string_view name) const {
        const auto all = rows();
        // Ball 3 is all[2]. A ball beyond the last row gives null, but 0 gets past this check, so
        // callers must count from 1.
        if (ball > all.size()) return nullptr;
        for (const auto& node : driver.tree()) {
            if (node->name() != name) continue;
            // Each row has nodes of the same names, so a match counts if climbing its parents
            // leads to the wanted row.
            for (const engine::Node* up = node.get(); up; up = up->parent()) {
                if (up == all[ball - 1]) return node.get();
            }
        }
        return nullptr;
    }
};

class HuntAtWidth : public testing::WithParamInterface<int>, public Hunt {
protected:
    HuntAtWidth() : Hunt(static_cast<float>(GetParam())) {}
};

TEST_P(HuntAtWidth, ListsTheSevenBallsWithTheirHoldersAndTheTimeTheyKeepThem) {
    // The request is ignored before the hunt opens, which holds the panel in its waiting state
    // long enough to see the waiting sign and no rows.
    servers.login().ignore(Proto::stBallPlayersC::id);
    openHunt();
    EXPECT_TRUE(driver.findKind<Waitting>());
    EXPECT_TRUE(rows().empty());
    servers.login().ignore(Proto::stBallPlayersC::id, false);
    servers.login().props().tellOwnBalls();
    driver.step(2);
    EXPECT_FALSE(driver.findKind<Waitting>());
    ASSERT_EQ(rows().size(), 7u);
    saveScreen(fmt::format("dragon_hunt_{}", GetParam()));

    // The player's own ball, one of his that has run out, two of regulars, one run out, and two free.
    EXPECT_EQ(inRow(1, "dragonStar")->shownText(), "一星尨珠");
    EXPECT_EQ(inRow(1, "day")->shownText(), "3天");
    EXPECT_FALSE(inRow(1, "followBtn"));
    EXPECT_TRUE(inRow(2, "getBtn"));
    EXPECT_FALSE(inRow(2, "ownerName"));
    EXPECT_EQ(inRow(3, "day")->shownText(), "5天");
    EXPECT_EQ(inRow(3, "ownerName")->shownText(), standin::regulars()[1].name);
    // The sheet's small head: a row never decodes a large loose icon.
    EXPECT_EQ(inRow(3, "ownerSprite")->pictureName(),
              Tools::smallHeadPicture(fmt::format("{}", standin::regulars()[1].headID)));
    for (std::size_t row : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        // A row without a holder has no ownerSprite and is passed over, so the loop can run over
        // all seven.
        if (const auto* owner = inRow(row, "ownerSprite")) {
            EXPECT_THAT(owner->pictureName(), testing::StartsWith("small_head")) << row;
        }
    }
    EXPECT_TRUE(inRow(3, "followBtn"));
    EXPECT_EQ(inRow(4, "day")->shownText(), "5小时");
    for (std::size_t free : {5u, 6u, 7u}) EXPECT_TRUE(inRow(free, "getBtn")) << free;
    EXPECT_THAT(inRow(7, "dragonIcon")->pictureName(), testing::EndsWith("ball7.png"));
    EXPECT_FALSE(driver.find("addFbtn"));
}

INSTANTIATE_TEST_SUITE_P(Widths, HuntAtWidth, testing::Values(960, 1136, 1400));

TEST(DragonTime, DaysRoundUpAndHoursNeverShowNone) {
    struct Case {
        std::int64_t seconds;
        std::string_view shown;
    };
    // One second short of a day is 23 full hours, the rest being dropped. 90,000 seconds are 25
    // hours, a day and a bit, and become 2 days. Half an hour would be 0 hours and is raised to 1.
    for (const Case& c : {Case{86'399, "23小时"}, Case{86'400, "1天"}, Case{90'000, "2天"}, Case{1'800, "1小时"}}) {
        EXPECT_EQ(DragonItem::timeLeftText(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(Hunt, AFreeBallShowsItsPictureAndAHolderIsFollowedToHisTable) {
    openHunt();
    driver.step(2);
    // The second ball has run out, so its row offers getBtn in place of a holder. This use of the
    // notice shows a picture and no ttfNode; the tips button further down opens the same class
    // with text.
    driver.tap(inRow(2, "getBtn"));
    driver.step(1);
    ASSERT_TRUE(driver.findKind<DragonNotice>());
    EXPECT_THAT(driver.get("notice")->pictureName(), testing::EndsWith("2002.jpg"));
    EXPECT_FALSE(driver.find("ttfNode"));
    saveScreen("dragon_ball_picture");
    driver.touch({10, 10});
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<DragonNotice>());

    driver.tap("tips");
    driver.step(1);
    EXPECT_TRUE(driver.find("ttfContent"));
    saveScreen("dragon_notice");
    driver.touch({10, 10});
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<DragonNotice>());

    driver.tap(inRow(3, "followBtn"));
    driver.step(0.1);
    const auto follow = servers.login().requests().of(Proto::stFollowFriendC::id);
    ASSERT_EQ(follow.size(), 1u);
    // The size of the whole message is checked as well as its account, so a field added, dropped
    // or padded differently is noticed.
    EXPECT_EQ(follow[0].size(), 55u);
    EXPECT_EQ(servers.login().requests().last<Proto::stFollowFriendC>()->account, standin::regulars()[1].account);
    waitFor("the holder's table", [] { return currentScene() == SceneType::Table; });
}

}  // namespace
