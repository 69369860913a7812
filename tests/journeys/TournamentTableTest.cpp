// A tournament at its table: the standing in the rank badge and the standings window, the add-on, the move to
// another table and the end of the match with its rank dialog; and a sit-and-go's end with its re-match.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "net/ServerLinks.h"
#include "proto/Seats.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "support/EventRecorder.h"
#include "support/Journey.h"
#include "table/dealer/CMainChargeInfoLayer.h"
#include "table/desk/DesktopLayer.h"
#include "tournament/hall/GameSystemMain.h"
#include "tournament/match/GameSystemNeedBuy.h"
#include "tournament/notices/GameSystemMttStartNotice.h"
#include "tournament/rank/GameSystemRankDialog.h"
#include "tournament/standings/GameSystemSituation.h"
#include "tournament/standings/GameSystemSituationRows.h"

namespace {

using namespace Proto;

constexpr std::uint32_t kQuickMatch = 5;

class TournamentTable : public Journey {
protected:
    using Journey::Journey;

    standin::TournamentDesk& desk() { return servers.login().tournaments(); }
    standin::MatchDesk& match() { return servers.room().matches(); }

    void enterMultiTable() {
        logIn();
        stSignUpMttC request;
        request.matchID = kQuickMatch;
        SendLoginServerData(request);
        waitFor("the sign-up", [] { return clientState().isSignUpMtt(kQuickMatch); });
        sitDown();
        desk().startMatch(*desk().findMtt(kQuickMatch));
        waitFor("the start notice", [] { return GameSystemMttStartNotice::INTANCE.get() != nullptr; });
        driver.step(1);
        driver.tap("onEnter");
        waitFor("the tournament table", [] {
            return currentScene() == SceneType::Table &&
                   clientState().roomInfo().roomType == ServerRoomType::MultiTable && clientState().getSelfPlayer();
        });
        driver.step(2);
    }
    void enterSitAndGo() {
        logIn();
        driver.step(1);
        driver.tap("onSng");
        waitFor("the hall's cards",
                [] { return GameSystemMain::INSTANCE && !GameSystemMain::INSTANCE->cards().m_nodeVec.empty(); });
        driver.step(1);
        driver.tap(GameSystemMain::INSTANCE->cards().m_nodeVec.front()->find("cardButton"));
        driver.step(1);
        driver.tap("signUpBtn");
        waitFor("the sit-and-go table", [] {
            return currentScene() == SceneType::Table &&
                   clientState().roomInfo().roomType == ServerRoomType::SitAndGo && clientState().getSelfPlayer();
        });
        driver.step(0.5);
    }
    int sentToRoom(MessageId id) { return static_cast<int>(servers.room().requests().of(id).size()); }
    GameSystemRankDialog* rankDialog() { return driver.findKind<GameSystemRankDialog>(); }
    std::vector<std::string> rows(auto&& text) {
        std::vector<std::string> lines;
        for (const auto& row : driver.findKind<GameSystemSituation>()->list().m_nodeVec) lines.push_back(text(*row));
        return lines;
    }
    /// The texts on screen that the node runs into.
    std::vector<std::string> textsUnder(const engine::Node& node) const {
        std::vector<std::string> under;
        for (const engine::Node* other : driver.tree()) {
            if (other != &node && !other->shownText().empty() && other->worldBox().overlaps(node.worldBox()))
                under.emplace_back(other->shownText());
        }
        return under;
    }
    static std::string textIn(const engine::Node& row, std::string_view name) {
        const engine::Node* node = row.find(name);
        return node && node->isVisible() ? std::string(node->shownText()) : "";
    }
};

class TableAtWidth : public testing::WithParamInterface<int>, public TournamentTable {
protected:
    TableAtWidth() : TournamentTable(static_cast<float>(GetParam())) {}
};

TEST_P(TableAtWidth, AMultiTableMatchFromItsStandingsToItsPrize) {
    enterMultiTable();
    // The table asks for the standings as it opens.
    EXPECT_EQ(sentToRoom(stMatchStandingsC::id), 1);
    const auto request = *Proto::read<stMatchStandingsC>(servers.room().requests().of(stMatchStandingsC::id).back());
    EXPECT_EQ(+request.matchID, kQuickMatch);
    match().tellScriptedStandings();
    waitFor("the standing", [this] { return driver.text("matchRankNum") == "3/28"; });
    saveScreen(fmt::format("tournament_table_mtt_{}", GetParam()));
    ASSERT_THAT(driver.text("blindLabel"), testing::StartsWith("下次涨盲时间:"));
    EXPECT_THAT(textsUnder(*driver.get("blindLabel")), testing::IsEmpty());
    constexpr float kFromTheEdge = 24;
    EXPECT_LE(driver.get("blindLabel")->worldBox().right(), GetParam() - kFromTheEdge);

    driver.tap("onMatchRank");
    driver.step(1);
    ASSERT_NE(driver.findKind<GameSystemSituation>(), nullptr);
    const auto standings = rows([](const engine::Node& row) {
        return textIn(row, "rankLabel") + "|" + textIn(row, "nums") + "|" + textIn(row, "gameName");
    });
    // Twenty at most, the player third under his own name, and the one without chips left out.
    ASSERT_EQ(standings.size(), 20u);
    EXPECT_EQ(standings[2], "|5500|" + servers.player().name);
    EXPECT_EQ(standings[3].substr(0, 7), "4|5400|");
    saveScreen(fmt::format("tournament_standings_{}", GetParam()));

    driver.tap("onReward");
    driver.step(0.5);
    // Only places above 0: the consolation row is left out.
    EXPECT_EQ(rows([](const engine::Node& row) { return textIn(row, "otherRank") + "|" + textIn(row, "cmNum"); }),
              (std::vector<std::string>{"|X 30000", "|X 10000", "|0", "5|X 5000"}));
    // A prize without an item has no picture.
    EXPECT_FALSE(driver.findKind<GameSystemSituation>()->list().m_nodeVec.at(2)->find("icon")->isVisible());
    saveScreen(fmt::format("tournament_standings_rewards_{}", GetParam()));

    driver.tap("onSituation");
    driver.step(0.5);
    EXPECT_EQ(rows([](const engine::Node& row) {
                  return textIn(row, "blind") + "|" + textIn(row, "time") + "|" + textIn(row, "addInTTF") +
                         textIn(row, "rebuyTTF");
              }),
              (std::vector<std::string>{"10/20|2分钟|", "20/40|2分钟|重购、加买截止", "40/80|2分钟|"}));
    saveScreen(fmt::format("tournament_standings_blinds_{}", GetParam()));
    driver.tap("onClose");
    driver.step(1);

    // The add-on sign shows while the server offers it, and one add-on goes out a hand.
    match().tellAddOn(true);
    driver.step(0.5);
    ASSERT_NE(driver.find("addBuyBtn"), nullptr);
    driver.tap("addBuyBtn");
    driver.step(0.2);
    driver.tap("addBuyBtn");
    driver.step(0.2);
    EXPECT_TRUE(driver.hasText("您本局已申请，请勿重复操作！"));
    EXPECT_EQ(sentToRoom(stAddOnC::id), 1);
    waitFor("the add-on at the server", [this] { return match().addOns == 1; });
    match().raiseBlinds(20, 120, false);
    driver.step(0.5);
    EXPECT_EQ(driver.find("addBuyBtn"), nullptr);

    // The move to another table keeps its notice until the player is seated there.
    match().reseat();
    waitForText("正在重新分配牌桌，稍等片刻！");
    driver.step(3);
    EXPECT_TRUE(driver.hasText("正在重新分配牌桌，稍等片刻！")) << "it stays";
    saveScreen(fmt::format("tournament_reseating_{}", GetParam()));
    servers.room().moveToAnotherTable();
    waitFor("the seat at the new table", [this] { return !driver.hasText("正在重新分配牌桌，稍等片刻！"); });
    EXPECT_NE(clientState().getSelfPlayer(), nullptr);

    match().endMtt(5);
    waitFor("the rank dialog", [this] { return rankDialog() != nullptr; });
    driver.step(1);
    // The prize lines are templates: the place goes in by hand, and nothing else in them is read.
    EXPECT_EQ(driver.text("desLabel"), "第5名：奖池的10%\n名次奖励%d张门票，赛后发放");
    EXPECT_EQ(driver.text("matchRankNum"), "5");
    saveScreen(fmt::format("tournament_rank_mtt_{}", GetParam()));
    const int leaves = sentToRoom(stUserLeave::id);
    driver.tap("goBackBtn");
    waitFor("the leave", [&] { return sentToRoom(stUserLeave::id) == leaves + 1; });
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

TEST_F(TournamentTable, TheLiveDealerOfTheCashTablesIsNotAtTheMatchTable) {
    // She hosts the plain rooms of the beginners' highest blind, which a password room has too: its ids lie beyond
    // the matches', and a range of hers from the first such room to the last would take in the match's table.
    servers.dealerRooms() = {standin::RoomType::Junior, 50};
    enterMultiTable();
    ASSERT_TRUE(clientState().isHG(standin::dealer().charID)) << "her rooms were told";
    EXPECT_EQ(+clientState().getHgByRoomID(clientState().roomInfo().roomID).charID, 0u);
    driver.touch(DesktopLayer::current()->find("m_dealer")->worldBox().center());
    driver.step(0.5);
    EXPECT_EQ(driver.findKind<CMainChargeInfoLayer>(), nullptr) << "the match's croupier is no one's to open";
}

TEST_F(TournamentTable, TheStandingsWindowReadsNothingThatIsMissing) {
    enterMultiTable();
    match().tellScriptedStandings();
    waitFor("the standing", [this] { return driver.text("matchRankNum") == "3/28"; });
    // Without a seat no standing is the player's own; without a definition there are no prizes and no blinds.
    clientState().setSelfSeat(0);
    clientState().currentMatchId = 99;
    driver.tap("onMatchRank");
    driver.step(1);
    ASSERT_NE(driver.findKind<GameSystemSituation>(), nullptr);
    EXPECT_EQ(driver.findKind<GameSystemSituation>()->list().m_nodeVec.size(), 20u);
    driver.tap("onReward");
    driver.step(0.5);
    EXPECT_TRUE(driver.findKind<GameSystemSituation>()->list().m_nodeVec.empty());
    driver.tap("onSituation");
    driver.step(0.5);
    EXPECT_TRUE(driver.findKind<GameSystemSituation>()->list().m_nodeVec.empty());
    EXPECT_TRUE(driver.hasText("暂无比赛数据"));
    saveScreen("tournament_standings_empty");
}

TEST_F(TournamentTable, ARebuyIsBoughtOnceAndTheNextOfferRunsOutIntoTheDefaultPrize) {
    enterMultiTable();
    // The player has let his turns run out: the offer lies above the auto-play mask, which would take the touch.
    waitForText("托管中，点击座位上的按钮继续游戏", 120);
    match().offerRebuy(2);
    waitFor("the rebuy offer", [this] { return driver.find("onOk") != nullptr; });
    driver.tap("onOk");
    waitFor("the rebuy at the server", [this] { return match().rebuys == 1; });

    // An offer left to run out leaves, and the server ends the match at a place without prize lines of its own.
    match().offerRebuy(1);
    waitFor("the second offer", [this] { return driver.find("onOk") != nullptr; });
    waitFor(
        "the rank dialog", [this] { return rankDialog() != nullptr; }, 15);
    driver.step(1);
    EXPECT_EQ(match().rebuys, 1);
    EXPECT_EQ(driver.text("desLabel"), fmt::format("第{}名：参赛奖500金币", standin::MatchDesk::kWalkOutPlace));
}

TEST_F(TournamentTable, ARebuyOfferedAwayFromTheMatchComesOnceHeIsAtItsTable) {
    match().offerRebuyAtMatch(2);
    enterMultiTable();
    waitFor("the rebuy offer", [this] { return driver.find("onOk") != nullptr; });
    EXPECT_TRUE(driver.findKind<GameSystemNeedBuy>());
}

TEST_P(TableAtWidth, ASitAndGoEndsInItsRankDialogAndPlaysAgainOnce) {
    enterSitAndGo();
    // The strip counts the players still to come, and goes for good with the first hand. The three whom the hall
    // listed as waiting sit there, and a newcomer has come while the table loaded.
    EXPECT_EQ(driver.text("gameTip"), "剩余1人开始比赛");
    saveScreen(fmt::format("tournament_table_sng_waiting_{}", GetParam()));
    waitFor("the first hand", [] { return clientState().isGaming(); });
    EXPECT_EQ(driver.find("gameTip"), nullptr);
    // The badge holds the player's place among those seated, by stack.
    EXPECT_FALSE(driver.text("matchRankNum").empty());
    EXPECT_NE(driver.text("matchRankNum"), "0");
    match().raiseBlinds(25, 120, false);
    waitForText("坐满即玩 25/50");
    saveScreen(fmt::format("tournament_table_sng_{}", GetParam()));
    // A multi-table result at a sit-and-go table opens nothing, but ends the match all the same.
    EventRecorder events;
    match().endMtt(3);
    waitFor("the match's end", [&] { return events.count(Event::MatchOver) == 1; });
    EXPECT_EQ(rankDialog(), nullptr);

    match().endSng(2);
    waitFor("the rank dialog", [this] { return rankDialog() != nullptr; });
    driver.step(1);
    EXPECT_NE(driver.find("reMatchBtn1"), nullptr);
    EXPECT_EQ(driver.find("reMatchBtn"), nullptr);
    EXPECT_EQ(driver.find("rankSprite")->pictureName(), "bgbtn10.png");
    EXPECT_EQ(driver.text("cmaLabel"), "1500");
    EXPECT_EQ(driver.text("masterExp"), "2");
    EXPECT_EQ(driver.find("shareBtn"), nullptr);
    saveScreen(fmt::format("tournament_rank_sng_{}", GetParam()));

    // Twice pressed, one leave; the server's answer to it brings the sign-up.
    const int leaves = sentToRoom(stUserLeave::id);
    driver.tap("reMatchBtn1");
    driver.tap("reMatchBtn1");
    waitFor("the sign-up again", [this] { return sentToRoom(stEnrollSngC::id) == 1; });
    EXPECT_EQ(sentToRoom(stUserLeave::id), leaves + 1);
    EXPECT_EQ(+Proto::read<stEnrollSngC>(servers.room().requests().of(stEnrollSngC::id).back())->sngID, 1u);
    waitFor("the next table", [] {
        return currentScene() == SceneType::Table && clientState().roomInfo().roomType == ServerRoomType::SitAndGo &&
               clientState().getSelfPlayer();
    });
    driver.step(2);

    // A lower place has no badge of the first three, and no prize row; back to the hall.
    match().endSng(7);
    waitFor("the second rank dialog", [this] { return rankDialog() != nullptr; });
    driver.step(1);
    EXPECT_EQ(driver.find("reMatchBtn1"), nullptr);
    EXPECT_NE(driver.find("reMatchBtn"), nullptr);
    EXPECT_EQ(driver.find("rankSprite")->pictureName(), "bgbtn17.png");
    EXPECT_EQ(driver.text("cmaLabel"), "0");
    EXPECT_EQ(driver.text("masterExp"), "0");
    driver.tap("goBackBtn");
    waitFor("the quit", [this] { return sentToRoom(stQuitSngC::id) == 1; });
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

TEST_F(TournamentTable, ASitAndGoPlaysItselfOutOnTheServersClock) {
    enterSitAndGo();
    const standin::Chips chipsAfterFee = servers.player().chips;
    // The player lets his turns run out into auto-play; the blinds rise on the definition's interval and the others
    // bust one by one.
    bool sawRise = false;
    waitFor(
        "the rank dialog",
        [&] {
            sawRise = sawRise || driver.hasText("坐满即玩 25/50");
            return rankDialog() != nullptr;
        },
        400);
    EXPECT_TRUE(sawRise);
    EXPECT_TRUE(driver.hasText("托管中，点击座位上的按钮继续游戏"));
    EXPECT_EQ(sentToRoom(stUserLeave::id), 0) << "no leave was needed";
    driver.step(1);
    ASSERT_NE(driver.find("rankSprite"), nullptr);
    EXPECT_EQ(driver.find("rankSprite")->pictureName(), "bgbtn8.png");
    EXPECT_EQ(driver.text("cmaLabel"), "4000");
    EXPECT_EQ(servers.player().chips, chipsAfterFee + 4000) << "the prize is paid";
    // The match counts in his record at once, as a match played and a sit-and-go won.
    EXPECT_EQ(+clientState().role().tournamentsPlayed, 16u);
    EXPECT_EQ(+clientState().role().sngWins, 4u);
    EXPECT_EQ(+clientState().role().mttWins, 1u);
    saveScreen("tournament_rank_sng_won");
    // The dialog lies above the auto-play mask, which would take the touch.
    driver.tap("goBackBtn");
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

TEST_F(TournamentTable, AMultiTableMatchPlaysItselfOutOnTheServersClock) {
    enterMultiTable();
    const standin::Chips chipsBefore = servers.player().chips;
    const auto seated = static_cast<int>(table().stacks().size());
    // The rank badge follows the play: the players left, fewer after each bust, and his place among them.
    std::vector<int> playersLeft;
    bool placeFollowsStacks = true;
    bool sawRise = false;
    // The countdown to the next rise keeps to the server's, hand after hand; each hand's start sets it again.
    double furthestFromTheServer = 0;
    waitFor(
        "the rank dialog",
        [&] {
            sawRise = sawRise || driver.hasText(fmt::format("锦标赛 第{}桌 20/40", desk().kPlayerTable));
            const standin::Table* table = servers.room().table();
            int minutes = 0;
            int seconds = 0;
            if (table && table->room().nextBlindRiseAt > 0 &&
                std::sscanf(driver.text("blindLabel").c_str(), "下次涨盲时间:%d:%d", &minutes, &seconds) == 2) {
                const double left = table->room().nextBlindRiseAt - engine::Clock::steadySeconds();
                furthestFromTheServer = std::max(furthestFromTheServer, std::abs(left - (60 * minutes + seconds)));
            }
            int place = 0;
            int left = 0;
            if (std::sscanf(driver.text("matchRankNum").c_str(), "%d/%d", &place, &left) == 2) {
                if (playersLeft.empty() || playersLeft.back() != left) playersLeft.push_back(left);
                // Between hands, once the standings after the last one have come.
                if (table && table->isBetweenHands() && table->stacks().size() == static_cast<std::size_t>(left)) {
                    const standin::Chips own = table->stacks().at(table->playerSeat());
                    const auto above =
                        std::ranges::count_if(table->stacks(), [&](const auto& s) { return s.second > own; });
                    const auto level =
                        std::ranges::count_if(table->stacks(), [&](const auto& s) { return s.second >= own; });
                    placeFollowsStacks = placeFollowsStacks && place > above && place <= level;
                }
            }
            return rankDialog() != nullptr;
        },
        400);
    EXPECT_TRUE(placeFollowsStacks);
    ASSERT_FALSE(playersLeft.empty());
    EXPECT_EQ(playersLeft.front(), seated);
    EXPECT_EQ(playersLeft.back(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(playersLeft, std::greater())) << testing::PrintToString(playersLeft);
    EXPECT_EQ(+clientState().role().tournamentsPlayed, 16u);
    EXPECT_EQ(+clientState().role().mttWins, 2u);
    EXPECT_TRUE(sawRise);
    EXPECT_LE(furthestFromTheServer, 2) << "seconds between the countdown shown and the server's next rise";
    driver.step(1);
    // The last one with chips wins the first prize, and the walk-out place is not his.
    EXPECT_EQ(driver.text("matchRankNum"), "1");
    EXPECT_EQ(driver.text("desLabel"), "第1名：3万金币");
    EXPECT_EQ(servers.player().chips, chipsBefore + 30'000);
    saveScreen("tournament_rank_mtt_won");
    driver.tap("goBackBtn");
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
}

// After a move the match goes on at the new table, which knows the rise that is due only from its hands' starts: the
// countdown keeps to that rise from the first hand there on, some way into the level.
TEST_F(TournamentTable, TheCountdownToTheNextRiseGoesOnAtTheTableThatAMoveSeatsThePlayerAt) {
    enterMultiTable();
    const auto shownSeconds = [&] {
        int minutes = 0;
        int seconds = 0;
        const bool isShown =
            std::sscanf(driver.text("blindLabel").c_str(), "下次涨盲时间:%d:%d", &minutes, &seconds) == 2;
        return isShown ? 60 * minutes + seconds : -1;
    };
    waitFor("the countdown", [&] { return shownSeconds() > 0; });
    driver.step(30);
    const double riseAt = engine::Clock::steadySeconds() + shownSeconds();
    match().reseat();
    driver.step(1);
    servers.room().moveToAnotherTable();
    waitFor("the first hand at the new table", [&] {
        const standin::Table* table = servers.room().table();
        return table && table->handsStarted() > 0 && !driver.hasText("正在重新分配牌桌，稍等片刻！");
    });
    driver.step(1);
    EXPECT_NEAR(shownSeconds(), riseAt - engine::Clock::steadySeconds(), 2) << driver.text("blindLabel");
}

// The move lays the match's table again: those who busted out stay out and everyone keeps his stack, so that the
// standings' count of the players left does not rise.
TEST_F(TournamentTable, AMoveToAnotherTableKeepsTheStacksAndTheBustedOut) {
    enterMultiTable();
    const std::size_t seated = table().stacks().size();
    waitFor(
        "a bust", [&] { return table().stacks().size() < seated && table().isBetweenHands(); }, 400);
    const auto stacksByPerson = [this] {
        std::map<const standin::Person*, standin::Chips> stacks;
        for (const auto& [seat, stack] : table().stacks()) stacks[table().seat(seat).person] = stack;
        return stacks;
    };
    const auto before = stacksByPerson();
    match().tellStandings();
    driver.step(1);
    const std::string standing = driver.text("matchRankNum");
    ASSERT_EQ(standing, fmt::format("{}/{}", std::string_view(standing).substr(0, standing.find('/')), before.size()));

    match().reseat();
    driver.step(1);
    servers.room().moveToAnotherTable();
    waitFor("the seat at the new table",
            [this] { return clientState().getSelfPlayer() && !driver.hasText("正在重新分配牌桌，稍等片刻！"); });
    EXPECT_EQ(stacksByPerson(), before);
    match().tellStandings();
    driver.step(1);
    EXPECT_EQ(driver.text("matchRankNum"), standing);
}

// Another match that has begun with the same blinds has a room that the move could take for another of his tables.
TEST_F(TournamentTable, AMoveStaysInThePlayersOwnMatch) {
    enterMultiTable();
    const auto ownRoom = table().room().id;
    constexpr std::uint32_t kSameBlinds = 1;
    ASSERT_EQ(desk().findMtt(kSameBlinds)->play.smallBlinds.front(),
              desk().findMtt(kQuickMatch)->play.smallBlinds.front());
    stSignUpMttC request;
    request.matchID = kSameBlinds;
    SendLoginServerData(request);
    waitFor("the second sign-up", [] { return clientState().isSignUpMtt(kSameBlinds); });
    desk().startMatch(*desk().findMtt(kSameBlinds));

    match().reseat();
    driver.step(1);
    servers.room().moveToAnotherTable();
    waitFor("the seat at the new table",
            [this] { return clientState().getSelfPlayer() && !driver.hasText("正在重新分配牌桌，稍等片刻！"); });
    EXPECT_EQ(table().room().id, ownRoom);
    EXPECT_EQ(+clientState().roomInfo().matchID, kQuickMatch);
}

TEST_F(TournamentTable, TheShareCaptureAndTheSpareRowsOpenByName) {
    enterSitAndGo();
    match().endSng(1);
    waitFor("the rank dialog", [this] { return rankDialog() != nullptr; });
    driver.step(1);
    // The share button shows on no channel of the game; the capture hides the buttons only while it is taken.
    rankDialog()->onSahre();
    driver.step(0.5);
    EXPECT_NE(driver.find("stayBtn"), nullptr);
    EXPECT_NE(driver.find("reMatchBtn1"), nullptr);
    EXPECT_EQ(driver.find("sharePanel"), nullptr);
    driver.tap("stayBtn");
    driver.step(1);
    EXPECT_EQ(rankDialog(), nullptr);

    for (const std::string_view name : {"GameSystemSituationItem", "GameSystemSituationItemSituation"}) {
        ASSERT_TRUE(ScreenTable::shared().open(name)) << name;
        driver.step(0.5);
    }
    EXPECT_NE(driver.findKind<GameSystemSituationItemSituation>(), nullptr);
    saveScreen("tournament_spare_rows");
}

INSTANTIATE_TEST_SUITE_P(Widths, TableAtWidth, testing::Values(960, 1136, 1400));

}  // namespace
