// The tournament hall: both tabs from the main menu, the cards and their counts, the empty multi-table list, the rules
// and the way back.
#include <fmt/format.h>

#include <limits>

#include "common/SceneManager.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "tournament/hall/GameSystemExplanation.h"
#include "tournament/hall/GameSystemItem.h"
#include "tournament/hall/GameSystemMain.h"

namespace {

using namespace Proto;

// The tests reach the hall through GameSystemMain::INSTANCE, which is null again once the hall is
// left. The helpers hall, card and mttIds therefore work only between openHall and the way back.
class TournamentHall : public Journey {
protected:
    using Journey::Journey;

    // Logs in on the first call only, so a test can leave the hall and open it again. The wait
    // needs at least one card: a tab with an empty list has to be reached by way of the other tab.
    void openHall(std::string_view button) {
        if (!servers.login().isAdmitted()) logIn();
        driver.step(1);
        driver.tap(button);
        // INSTANCE is tested first because hall() dereferences it.
        waitFor("the hall's cards", [] { return GameSystemMain::INSTANCE && !hall().cards().m_nodeVec.empty(); });
        driver.step(1);
    }
    void press(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }

    static GameSystemMain& hall() { return *GameSystemMain::INSTANCE; }
    static GameSystemItem& card(std::size_t index) {
        // The index is checked and throws when out of range; the cast is not, and relies on the
        // list holding nothing but these items.
        return static_cast<GameSystemItem&>(*hall().cards().m_nodeVec.at(index));
    }
    static std::vector<int> mttIds() {
        std::vector<int> ids;
        for (const auto& node : hall().cards().m_nodeVec) ids.push_back(static_cast<GameSystemItem&>(*node).mtt().nId);
        return ids;
    }
    static std::string textIn(engine::Node& root, std::string_view name) {
        // The loop runs once at most and serves as an if: a node that is found returns its text, a
        // missing one falls through to the empty string.
        for (const engine::Node* node = root.find(name); node;) return std::string(node->shownText());
        return {};
    }
    // Counts over the whole tree, so that a second picture laid exactly over the first is noticed.
    int emptyPictures() {
        return static_cast<int>(std::ranges::count_if(
            driver.tree(), [](const auto& node) { return node->pictureName() == "zhanwuMTT_label.png"; }));
    }
};

class TournamentHallAtWidth : public testing::WithParamInterface<int>, public TournamentHall {
protected:
    TournamentHallAtWidth() : TournamentHall(static_cast<float>(GetParam())) {}
};

TEST_P(TournamentHallAtWidth, BothTabsShowTheirCards) {
    servers.player().chips = 1'234'567'890'123;
    openHall("onSng");
    EXPECT_EQ(hall().tab(), Game_Match_Type::Sng);
    ASSERT_EQ(hall().cards().m_nodeVec.size(), 3u);
    // The cards stand before their counts have come from the server, so the test waits for the
    // last card's number.
    waitFor(
        "the waiting counts", [] { return textIn(card(2), "onLineNum") == "7"; }, 10);
    EXPECT_EQ(textIn(card(0), "signUpCast"), "1000");
    EXPECT_EQ(textIn(card(0), "championReward"), "4000");
    EXPECT_EQ(textIn(card(0), "needNum2"), "6");
    saveScreen(fmt::format("tournament_hall_sng_{}", GetParam()));

    press("onMTTJP");
    // The sit-and-go tab has three cards and this one four, so the size tells that the list has
    // changed over.
    waitFor("the multi-table cards", [] { return hall().cards().m_nodeVec.size() == 4; });
    driver.step(1);
    // Sorted by start, the ended match left out.
    EXPECT_EQ(mttIds(), (std::vector{5, 1, 3, 2}));
    EXPECT_EQ(textIn(card(3), "SignUpChip"), "5000+1张大师场门票");
    EXPECT_EQ(emptyPictures(), 0);
    saveScreen(fmt::format("tournament_hall_mtt_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, TournamentHallAtWidth, testing::Values(960, 1136, 1400));

TEST_F(TournamentHall, TheMainMenusMttButtonOpensThatTabAndEachPollRefreshesTheCountsInPlace) {
    openHall("onMTT");
    EXPECT_EQ(hall().tab(), Game_Match_Type::Mtt);
    waitFor("the multi-table cards", [] { return hall().cards().m_nodeVec.size() == 4; });
    // The answer that the cards are made from fills them: no card stays blank until the next poll.
    EXPECT_EQ(servers.login().requests().count<stMttCountsC>(), 1);
    EXPECT_EQ(textIn(card(1), "GamePeople"), "57");
    EXPECT_THAT(textIn(card(0), "GameTime"), testing::MatchesRegex("[0-9]{2}:[0-9]{2}"));
    EXPECT_THAT(textIn(card(0), "GameMonth"), testing::MatchesRegex("[0-9]{2}-[0-9]{2}"));
    const engine::Node* first = hall().cards().m_nodeVec.front().get();

    // The step of 5.2 seconds takes in one poll and no second one, hence the exact polls + 1.
    const int polls = servers.login().requests().count<stMttCountsC>();
    // The server's first match is on card 1 and not on card 0, because the sorting by start puts
    // match 5 before it.
    servers.login().tournaments().mtts().at(0).signedUp = 60;
    driver.step(5.2);
    EXPECT_EQ(servers.login().requests().count<stMttCountsC>(), polls + 1);
    EXPECT_EQ(textIn(card(1), "GamePeople"), "60");
    EXPECT_EQ(hall().cards().m_nodeVec.front().get(), first) << "a poll answer does not rebuild the list";
    EXPECT_EQ(servers.login().requests().count<stSngQueuesC>(), 0);

    // Back on a tab whose file has been read, nothing is downloaded again.
    const auto downloads = servers.web().requests("/match_sng.xml").size();
    press("onSNG");
    press("onMTTJP");
    press("onSNG");
    EXPECT_EQ(servers.web().requests("/match_sng.xml").size(), downloads + 1);
    press("onBack", 2);
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_EQ(GameSystemMain::INSTANCE, nullptr);
}

TEST_F(TournamentHall, MultiTableCountsThatComeOnTheSitAndGoTabLeaveItsCardsAlone) {
    // Those of a tab left before its answer came, or of no request: none of them is a sit-and-go's, not even the
    // match of the largest number, which a sit-and-go's card keeps as its multi-table match.
    openHall("onSng");
    waitFor(
        "the waiting counts", [] { return textIn(card(2), "onLineNum") == "7"; }, 10);
    // The address of the first card serves as a mark: a list built anew would hold another node
    // there.
    const engine::Node* first = hall().cards().m_nodeVec.front().get();
    // The first entry is a match that exists. The second has the largest number the field can hold
    // and a count of 77, which must not turn up on a sit-and-go card.
    const std::vector<tMttCount> entries{{1, 1'900'000'000, 57}, {std::numeric_limits<std::uint32_t>::max(), 0, 77}};
    stMttCounts counts;
    // The header carries the number of entries that follow it, so it must agree with the array
    // packed behind it.
    counts.count = static_cast<std::uint16_t>(entries.size());
    servers.login().send(Proto::pack(counts, std::span(entries)));
    driver.step(1);
    EXPECT_EQ(hall().cards().m_nodeVec.front().get(), first) << "the list is not made anew";
    for (std::size_t index = 0; index < hall().cards().m_nodeVec.size(); ++index)
        EXPECT_NE(textIn(card(index), "onLineNum"), "77") << "card " << index;

    // The multi-table tab asks again and shows what its own answer says.
    press("onMTTJP", 2);
    waitFor("the multi-table cards", [] { return hall().cards().m_nodeVec.size() == 4; });
    EXPECT_EQ(textIn(card(1), "GamePeople"), "57");
}

TEST_F(TournamentHall, AnEmptyMttListShowsOnePictureAndOnlyOnItsTab) {
    // The match ended in 2020 and is left out, so a file that reads well still gives an empty
    // list.
    servers.web().answer("/match_mtt.xml",
                         R"(<?xml version="1.0"?><Root><Match id="9" name="旧赛" beginTime="2020-01-01 20:00:00"
        endTime="2020-01-02 20:00:00"><IncBlinds interval="60"><IncBlind smallBlind="10" preBlind="0"/></IncBlinds>
        <Rewards/></Match></Root>)");
    // Opening straight on the multi-table tab would wait in vain for a card, so the test comes in
    // through the sit-and-go tab.
    openHall("onSng");
    press("onMTTJP", 2);
    EXPECT_TRUE(hall().cards().m_nodeVec.empty());
    EXPECT_EQ(emptyPictures(), 1);
    saveScreen("tournament_hall_mtt_empty");

    press("onSNG", 2);
    EXPECT_EQ(emptyPictures(), 0) << "the picture would cover the sit-and-go list";
    press("onMTTJP", 2);
    // The second press on the tab in view must not add another picture.
    press("onMTTJP", 2);
    EXPECT_EQ(emptyPictures(), 1);

    // The hall holds the ended definition, so only a hall opened anew reads the file again.
    servers.web().restore("/match_mtt.xml");
    press("onBack", 2);
    openHall("onMTT");
    waitFor("the multi-table cards", [] { return hall().cards().m_nodeVec.size() == 4; });
    EXPECT_EQ(emptyPictures(), 0);
}

TEST_F(TournamentHall, TheRulesFollowTheTab) {
    openHall("onSng");
    press("onHelp");
    auto* rules = driver.findKind<GameSystemExplanation>();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(driver.hasText("坐满即玩（单桌赛）"));
    EXPECT_GT(rules->lines().m_nodeVec.size(), 3u);
    EXPECT_TRUE(driver.hasPicture("match_rules_title_sng.png"));
    saveScreen("tournament_rules_sng");
    // The rules are closed by their button here and by the back key further down, so both ways out
    // are covered.
    press("onClose");
    EXPECT_EQ(driver.findKind<GameSystemExplanation>(), nullptr);

    press("onMTTJP", 2);
    press("onHelp");
    EXPECT_TRUE(driver.hasText("锦标赛（多桌赛）"));
    EXPECT_TRUE(driver.hasPicture("match_rules_title_mtt.png"));
    // The layer for the other tab must show its own title and none of the first one's.
    EXPECT_FALSE(driver.hasPicture("match_rules_title_sng.png"));
    saveScreen("tournament_rules_mtt");
    driver.back();
    driver.step(1);
    EXPECT_EQ(driver.findKind<GameSystemExplanation>(), nullptr);

    press("onShop", 2);
    // Either the caption or the title picture is enough to tell that the shop has opened.
    EXPECT_TRUE(driver.hasText("商城") || driver.hasPicture("shop_title.png"));
    saveScreen("tournament_hall_shop");
}

}  // namespace
