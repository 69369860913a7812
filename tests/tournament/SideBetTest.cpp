// The guess-hand side bet at a cash table: the lever, buying and withdrawing, a bet that runs on across hands and
// tables or ends with one hand, the winners, and what the next sit-down sends again.
#include "common/SceneManager.h"
#include "common/text/Money.h"
#include "journeys/TableJourney.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "session/OnlineEventManager.h"
#include "support/LogWatch.h"
#include "tournament/sidebet/GameCaiShouPaiWinCell.h"
#include "tournament/sidebet/GameSystemCaiShouPai.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

constexpr std::uint32_t kStopTimes[] = {1, 2, 5, 10};
/// The odds of a pair of aces in the stand-in's app.xml.
constexpr std::int64_t kAcesOdds = 50;
constexpr std::int64_t kSmallBlind = 50;

std::string money(std::int64_t amount) {
    return Utilities::GetMoneyString(amount, 4);
}

class SideBet : public TableJourney {
protected:
    using TableJourney::TableJourney;

    void sitAtCashTable(standin::TableSetup setup = threeHanded()) {
        sitDown(std::move(setup));
        driver.step(1);
    }

    void openPanel() {
        press("GuessHandButton");
        ASSERT_TRUE(panel() && panel()->isShown());
    }

    /// Folds the running hand, and waits until the server starts the next one.
    void foldToNextHand() {
        const int hands = table().handsStarted();
        waitForButtons();
        press("onFold");
        waitFor(
            "the next hand", [&] { return table().handsStarted() > hands; }, 60);
        driver.step(1);
    }

    static GameSystemCaiShouPai* panel() { return GameSystemCaiShouPai::INSTANCE; }

    /// Touches the lever's track at the stop, and lets the knob glide there.
    void moveLever(int stop) {
        const auto* lever = driver.get<definedButton>("lever");
        const engine::Node* track = lever->parent();
        // Just inside the ends, which a scaled panel may not hit exactly.
        const float inside = stop == 0 ? 1.f : stop == 3 ? -1.f : 0.f;
        driver.touch(track->toWorld({lever->stopX(stop) + inside, track->height() / 2}));
        driver.step(1);
    }

    std::vector<Proto::stGuessHandC> bets() const {
        std::vector<Proto::stGuessHandC> found;
        for (const auto& bytes : servers.room().requests().of(Proto::stGuessHandC::id)) {
            if (const auto* bet = Proto::read<Proto::stGuessHandC>(bytes)) found.push_back(*bet);
        }
        return found;
    }

    std::vector<GameCaiShouPaiWinCell*> rows() const {
        std::vector<GameCaiShouPaiWinCell*> found;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<GameCaiShouPaiWinCell*>(node.get())) found.push_back(row);
        }
        return found;
    }
};

class SideBetAtWidth : public testing::WithParamInterface<int>, public SideBet {
protected:
    SideBetAtWidth() : SideBet(static_cast<float>(GetParam())) {}
};

TEST_P(SideBetAtWidth, TheLeverScalesTheOddsAndOnlyAStandingBetSendsItsStops) {
    sitAtCashTable();
    openPanel();
    saveScreen(fmt::format("side_bet_{}", GetParam()));
    EXPECT_EQ(driver.text("m_xiazhu4"), money(10 * kSmallBlind));

    for (int stop : {1, 2, 3, 0}) {
        moveLever(stop);
        EXPECT_EQ(driver.text("zhumaAA"), money(kStopTimes[stop] * kSmallBlind * kAcesOdds)) << "stop " << stop;
        EXPECT_EQ(clientState().guessHand.multiplier, kStopTimes[stop]);
    }
    EXPECT_TRUE(bets().empty());

    moveLever(2);
    press("onCheckSelBtn");
    EXPECT_TRUE(bets().empty());
    press("buyIn");
    EXPECT_FALSE(panel()->isShown());
    // The bytes as the server got them: room and seat zero, the stake and the auto-continue flag.
    expectRequest(request(104, 18, {5, 0, 1}));

    openPanel();
    EXPECT_TRUE(driver.find("unbuyButton"));
    moveLever(3);
    expectRequest(request(104, 18, {10, 0, 1}));
    moveLever(3);
    EXPECT_TRUE(bets().empty()) << "the stop the knob rests on";

    press("unbuyIn");
    expectRequest(request(104, 18, {0, 0, 0}));
    EXPECT_TRUE(panel()->isShown());
    EXPECT_TRUE(driver.find("buyButton"));

    press("_OnCardReward");
    EXPECT_EQ(servers.login().requests().count<Proto::stGuessListC>(), 1);
    waitFor("the empty winners reply", [] { return !GameSystemCaiShouPai::INSTANCE->winners().size(); });
    EXPECT_TRUE(driver.find("noRecords"));
    saveScreen(fmt::format("side_bet_no_winners_{}", GetParam()));
    press("helpIn");
    EXPECT_TRUE(driver.hasText("4.买入后下一局才开始生效哦"));
    saveScreen(fmt::format("side_bet_rules_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, SideBetAtWidth, testing::Values(960, 1136, 1400));

TEST_F(SideBet, ATableBuiltAnewOverTheLastStillHasItsLever) {
    sitAtCashTable();
    // The table that goes must leave the desk's pictures to the one that takes its place.
    SceneManager::sharedSceneManager()->reloadScene();
    driver.step(1);
    openPanel();
    ASSERT_TRUE(driver.find("lever"));
    moveLever(3);
    EXPECT_EQ(driver.text("zhumaAA"), money(10 * kSmallBlind * kAcesOdds));
}

TEST_F(SideBet, WithoutTheDesksPicturesThePanelOpensWithoutItsLeverAndStillBuysAtTheSavedStake) {
    sitAtCashTable();
    CSpriteFileManager::shareSpriteFileManager()->RemoveDesktopSpriteFrameFile();
    LogWatch::expectError("is missing, damaged or too large");
    LogWatch::expectError("the lever's track has no picture");
    openPanel();
    EXPECT_FALSE(driver.find("lever"));
    press("buyIn");
    // Once, and for this hand alone.
    expectRequest(request(104, 18, {1, 0, 0}));
}

TEST_F(SideBet, AStandingBetIsPaidOnAMatchingHandAndItsWinnerIsListed) {
    sitAtCashTable();
    table().stackDeal({{table().playerSeat(), "As Ad"}});
    const auto chipsBefore = servers.player().chips;
    openPanel();
    press("buyIn");
    foldToNextHand();
    // The stake leaves the chips away from the table, and a pair of aces brings fifty times as much.
    EXPECT_EQ(servers.player().chips, chipsBefore - kSmallBlind + kSmallBlind * kAcesOdds);

    openPanel();
    press("_OnCardReward");
    waitFor("the winners", [this] { return !rows().empty(); });
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(std::string(rows()[0]->find("winCount")->shownText()), money(kSmallBlind * kAcesOdds));
    saveScreen("side_bet_winners");
}

TEST_F(SideBet, AOneHandBetEndsWithTheNextHandAndAnAutoContinuedOneRunsOn) {
    sitAtCashTable();
    openPanel();
    press("buyIn");
    foldToNextHand();
    EXPECT_FALSE(clientState().guessHand.bought);
    EXPECT_EQ(servers.guessHand().multiplier(), 0);
    openPanel();
    EXPECT_TRUE(driver.find("buyButton"));

    press("onCheckSelBtn");
    press("buyIn");
    foldToNextHand();
    foldToNextHand();
    EXPECT_TRUE(clientState().guessHand.bought);
    EXPECT_EQ(servers.guessHand().multiplier(), 1);
    openPanel();
    EXPECT_TRUE(driver.find("unbuyButton"));
}

TEST_F(SideBet, ThePanelClosesWhenThePlayerStandsUp) {
    sitAtCashTable();
    openPanel();
    Proto::stUserStandUp stand;
    stand.seatID = static_cast<std::uint8_t>(clientState().getSelfSeat());
    stand.charID = clientState().role().charID;
    servers.room().send(stand);
    driver.step(0.2);
    ASSERT_EQ(clientState().getSelfSeat(), 0);
    EXPECT_FALSE(panel()->isShown());
}

}  // namespace

namespace {

class SideBetMends : public SideBet {
protected:
    void changeTable() {
        servers.room().requests().clear();
        const auto room = clientState().roomInfo().roomID;
        chooseFromMenu("onChangeRoom");
        // During a hand the player is asked whether he gives up his bets.
        if (driver.hasText("确认")) driver.tapText("确认");
        waitFor(
            "the next table's seat",
            [room] { return clientState().roomInfo().roomID != room && clientState().getSelfSeat() != 0; }, 60);
        driver.step(1);
    }
};

TEST_F(SideBetMends, TheNextTableHearsTheBetAsItWasBoughtAndNothingOnceItIsWithdrawn) {
    sitAtCashTable();
    openPanel();
    moveLever(2);
    press("onCheckSelBtn");
    press("buyIn");
    changeTable();
    EXPECT_THAT(bets(), testing::SizeIs(1));
    if (!bets().empty()) {
        EXPECT_EQ(+bets()[0].multiplier, 5);
        EXPECT_EQ(+bets()[0].autoContinue, 1);
    }

    // Withdrawn with the box still ticked: the bet must not come back.
    openPanel();
    press("unbuyIn");
    EXPECT_TRUE(driver.find("m_autoCarry_checked"));
    press("onclose");
    changeTable();
    EXPECT_TRUE(bets().empty());
}

TEST_F(SideBetMends, APanelRestoringABetShowsItsStakeFromTheStartAndHighBlindsDoNotWrap) {
    sitAtCashTable();
    clientState().guessHand = {.bought = true, .autoContinue = true, .multiplier = 5};
    // Ten times the stake times fifty lies beyond 32 bits.
    clientState().roomInfo().smallBlind = 10'000'000;
    openPanel();
    EXPECT_EQ(driver.text("zhumaAA"), money(5 * 10'000'000LL * kAcesOdds));
    moveLever(3);
    EXPECT_EQ(driver.text("zhumaAA"), money(10 * 10'000'000LL * kAcesOdds));
}

TEST_F(SideBetMends, AnEmptyWinnersReplyEmptiesTheView) {
    sitAtCashTable();
    openPanel();
    Proto::tGuessItem item{{0x31, 0x21}, 100, 5000};
    servers.login().send(Proto::pack(Proto::stGuessList(), std::vector{item, item}));
    driver.step(0.5);
    press("_OnCardReward");
    servers.login().send(Proto::pack(Proto::stGuessList(), std::vector{item, item}));
    driver.step(0.5);
    ASSERT_EQ(rows().size(), 2u);
    servers.login().send(Proto::pack(Proto::stGuessList(), std::vector<Proto::tGuessItem>{}));
    driver.step(0.5);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(driver.find("noRecords"));
}

TEST_F(SideBetMends, ALogoutForgetsTheBetAndAReconnectKeepsIt) {
    sitAtCashTable();
    openPanel();
    press("onCheckSelBtn");
    press("buyIn");
    ASSERT_TRUE(clientState().guessHand.bought);
    OnlineEventManager::onReConnect();
    EXPECT_TRUE(clientState().guessHand.bought);
    OnlineEventManager::onLogOut(false);
    EXPECT_FALSE(clientState().guessHand.bought);
    EXPECT_EQ(clientState().guessHand.multiplier, 1u);
}

}  // namespace
