// A player who has run out of chips.
#include "activity/relief/BrokeLayer.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/ProgressHUD.h"

namespace {

class Relief : public Journey {
protected:
    using Journey::Journey;

    void tapAndWait(std::string_view name) {
        driver.tap(name);
        driver.step(1);
    }

    /// The test answers in the server's place.
    void logInBroke(int reliefLeft) {
        // The account and the ignored request are set before the login, which opens the relief
        // window by itself while any relief is left. With none left the window has to be opened
        // through "jjj".
        servers.player().chips = 0;
        servers.player().reliefLeft = reliefLeft;
        servers.login().ignore(Proto::stReliefC::id);
        logIn();
        driver.step(2);
        if (reliefLeft == 0) tapAndWait("jjj");
    }

    void grant(std::uint8_t tier) {
        Proto::stReliefGranted answer;
        answer.tier = tier;
        servers.login().send(answer);
        driver.step(1);
    }

    void loseEverything() {
        servers.player().chips = 200;
        // The hand is fixed so that the player loses: his 7 and 2 miss the board, while the
        // opponent goes all-in with a pair of aces. It is the only hand, and the seat number falls
        // to 0 when he stands up.
        sitDown({.smallBlind = 5,
                 .button = 2,
                 .playerCards = "7s 2d",
                 .board = "Kc 9d 4h Js 3s",
                 .opponents = {{.seat = 2, .cards = "As Ad", .script = "all-in"}},
                 .hands = 1});
        waitForOwnTurn();
        driver.step(2);
        driver.tapText("全 下");
        waitFor(
            "the stand-up", [] { return clientState().getSelfSeat() == 0; }, 60);
        driver.step(1);
    }

    bool isOpen() const { return driver.findKind<BrokeLayer>(); }
    auto requests() { return servers.login().requests().count<Proto::stReliefC>(); }
};

class ReliefAtWidth : public testing::WithParamInterface<int>, public Relief {
protected:
    ReliefAtWidth() : Relief(static_cast<float>(GetParam())) {}
};

TEST_P(ReliefAtWidth, TheLastChipIsLostAndReliefLeadsBackToASeat) {
    loseEverything();
    saveScreen(fmt::format("relief_{}", GetParam()));
    tapAndWait("card_back2");
    EXPECT_EQ(servers.room().requests().count<Proto::stTableReliefC>(), 1);
    // The player had nothing before the grant, so the amount on the picked card has to equal all
    // his chips.
    EXPECT_EQ(driver.text("rewardNum2"), std::to_string(clientState().role().chips));
    driver.step(5);
    saveScreen(fmt::format("relief_granted_{}", GetParam()));

    tapAndWait("onClose2");
    tapAndWait("onSit");
    tapAndWait("buyIn");
    EXPECT_NE(clientState().getSelfSeat(), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, ReliefAtWidth, testing::Values(960, 1136, 1400));

TEST_F(Relief, WithNoneLeftTheTableOffersTheShop) {
    servers.player().reliefLeft = 0;
    loseEverything();
    EXPECT_FALSE(isOpen());
    tapAndWait("onSit");
    driver.tapText("充值");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CShopLayer>());
}

TEST_F(Relief, ThePickShowsTheGrantAndTheOthersTheRest) {
    logInBroke(3);
    EXPECT_EQ(driver.text("times"), "2");
    // Nothing has been picked yet, so this answer must leave the cards face down.
    grant(5);
    ASSERT_TRUE(driver.find("card_back1")) << "a grant without a pick";
    tapAndWait("onClose2");
    tapAndWait("card_back2");
    EXPECT_TRUE(ProgressHUD::isShown());
    grant(3);
    // Only the first answer to a pick counts: tier 3 gives the 1200 checked below, and this later
    // one for 400 must not change it.
    grant(1);

    std::map<std::string, Card> faces;
    for (int i = 1; i <= 5; ++i) {
        const auto* card = driver.get<CardNode>(fmt::format("_Card{}", i));
        // Keyed by the amount, so the check holds whichever of the other cards each remaining
        // amount lands on. It still ties every amount to its face.
        faces[driver.text(fmt::format("rewardNum{}", i))] = card->drawnCard();
        // The cover has to be the topmost child on every card but the picked one, and must be gone
        // from card 2.
        EXPECT_EQ(card->children().back()->pictureName() == "relief_cover.png", i != 2) << i;
    }
    EXPECT_EQ(driver.text("rewardNum2"), "1200");
    EXPECT_EQ(faces, (decltype(faces){{"400", 0x2A}, {"800", 0x2B}, {"1200", 0x2C}, {"1600", 0x2D}, {"2000", 0x21}}));
    tapAndWait("onClose");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(requests(), 1);
}

TEST_F(Relief, TheCloseButtonTakesTheFourthCardAndAVipSeesItDoubled) {
    logInBroke(5);
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->vip = true;
    tapAndWait("onClose");
    grant(1);
    // Tier 1 is worth 400 and a VIP reads 800, yet the face stays the one that goes with 400.
    EXPECT_EQ(driver.text("rewardNum4"), "800");
    EXPECT_EQ(driver.get<CardNode>("_Card4")->drawnCard(), 0x2A);
}

TEST_F(Relief, AnUnansweredPickCanBeMadeAgain) {
    logInBroke(5);
    tapAndWait("card_back1");
    // No answer is sent, so the indicator has to end by itself before a card can be picked again;
    // the second pick then sends a second request.
    waitFor(
        "the indicator to give up", [] { return !ProgressHUD::isShown(); }, 60);
    tapAndWait("card_back3");
    EXPECT_EQ(requests(), 2);
    grant(4);
    EXPECT_EQ(driver.text("rewardNum3"), "1600");
}

TEST_F(Relief, AnUnknownTierTurnsNothingAndLeavesTheWindowClosable) {
    logInBroke(5);
    // 0 and 6 lie just outside the tiers 1 to 5. Each round ends by reopening the window through
    // "jjj", ready for the next.
    for (const std::uint8_t tier : {0, 6}) {
        tapAndWait("card_back1");
        grant(tier);
        EXPECT_TRUE(driver.find("card_back1"));
        tapAndWait("onClose2");
        EXPECT_FALSE(isOpen());
        tapAndWait("jjj");
    }
}

TEST_F(Relief, TheLastOneOffersTheShopAndTheWindowStillCloses) {
    logInBroke(1);
    tapAndWait("card_back1");
    grant(2);
    driver.step(5);
    EXPECT_TRUE(driver.hasText("很抱歉，您的救济金已领取完了。\n是否继续游戏？"));
    saveScreen("relief_used_up");
    // A tap on the question's own text must not close it, since the shop button on it is tapped
    // next.
    tapAndWait("textLabel");
    tapAndWait("onChongZhi");
    tapAndWait("_OnClose");
    // The question is still there once the shop has closed, and a touch in the corner, away from
    // it, dismisses it. Only then is the window's close button tapped.
    driver.touch({20, 20});
    driver.step(1);
    EXPECT_FALSE(driver.find("textLabel"));
    tapAndWait("onClose");
    EXPECT_FALSE(isOpen());
}

TEST_F(Relief, WithNoneLeftAPickOffersTheShopAndTheCloseButtonSaysWhy) {
    logInBroke(0);
    tapAndWait("card_back1");
    tapAndWait("onChongZhi");
    tapAndWait("_OnClose");
    driver.back();
    driver.step(1);
    // With no relief left, the close button shows the day's limit and closes the window, where
    // otherwise it would take the fourth card.
    tapAndWait("onClose");
    EXPECT_TRUE(driver.hasText("您今天领取救济金次数已达上限"));
    EXPECT_FALSE(isOpen());
}

}  // namespace
