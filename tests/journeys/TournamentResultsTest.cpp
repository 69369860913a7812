// The past runs of a multi-table tournament, opened from its sign-up dialog: grouped by run, cached for 300 s, and
// each answer shown only in the window of its own match.
#include <fmt/format.h>

#include "common/Routes.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "support/Journey.h"
#include "tournament/hall/GameSystemItem.h"
#include "tournament/hall/GameSystemMain.h"
#include "tournament/results/GameSystemMttReslut.h"
#include "tournament/results/GameSystemMttReslutItem.h"

namespace {

// The test expects two past runs for this match and for the next one. A run fills one header entry
// and its rows, so this match's list holds 2 * (5 + 1) = 12 entries and the other's 2 * (3 + 1) =
// 8.
constexpr int kMatchWithRuns = 1;
constexpr int kOtherMatchWithRuns = 2;
constexpr int kMatchWithoutRuns = 3;
constexpr int kRowsARun = 5;
constexpr int kOtherRowsARun = 3;

class TournamentResults : public Journey {
protected:
    using Journey::Journey;

    // The cache is static and outlives a window. Without this, an answer kept from an earlier test
    // in the same process would spare a request and upset the request counts below.
    void SetUp() override { GameSystemMttReslut::clearCache(); }

    void openHall() {
        logIn();
        driver.step(1);
        driver.tap("onMTT");
        // INSTANCE is checked first because the hall may not exist yet when the wait begins to
        // poll. The four cards must be there before openSignUp searches them.
        waitFor("the hall's cards",
                [] { return GameSystemMain::INSTANCE && GameSystemMain::INSTANCE->cards().m_nodeVec.size() == 4; });
        driver.step(1);
    }
    void openSignUp(int matchId) {
        for (const auto& node : GameSystemMain::INSTANCE->cards().m_nodeVec) {
            // The cast is unchecked, so it holds only while the hall's list contains nothing but
            // GameSystemItem nodes.
            auto& card = static_cast<GameSystemItem&>(*node);
            if (card.mtt().nId != matchId) continue;
            // The button is looked up inside this card, since the same name occurs in the other
            // cards and a search by name alone could tap the wrong one.
            driver.tap(card.find("cardButton"));
            driver.step(1);
            return;
        }
        throw Driver::Error(fmt::format("no card of match {}", matchId));
    }
    /// Those beneath the top one too, which it hides.
    static std::vector<GameSystemMttReslut*> windows() {
        std::vector<GameSystemMttReslut*> found;
        // Held in a std::function so that the lambda can call itself. It visits a node before its
        // children, so the windows come back in tree order.
        const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
            if (auto* window = dynamic_cast<GameSystemMttReslut*>(&node)) found.push_back(window);
            for (const auto& child : node.children()) visit(*child);
        };
        visit(*engine::runningScene());
        return found;
    }
    // A window that is closing is passed over. After a close and a reopening, the old window can
    // still be in the scene under the same match id, and its rows must not pass for the new one's.
    // Returns null when no open window belongs to the match.
    GameSystemMttReslut* findWindow(int matchId) {
        for (GameSystemMttReslut* window : windows()) {
            if (window->matchId() == matchId && !window->isClosing()) return window;
        }
        return nullptr;
    }
    // For use once the window is known to be open: a missing one ends the test with the match
    // named, where findWindow would hand back null.
    GameSystemMttReslut& window(int matchId) {
        if (GameSystemMttReslut* found = findWindow(matchId)) return *found;
        throw Driver::Error(fmt::format("no results window of match {}", matchId));
    }
    // The count includes the run headers. The window is looked up afresh on every poll, so the
    // wait may start before it exists, and a list that is filled but still hidden does not count.
    void waitForRows(int matchId, std::size_t count) {
        waitFor(fmt::format("the rows of match {}", matchId), [&] {
            const GameSystemMttReslut* found = findWindow(matchId);
            return found && found->list().isVisible() && found->list().m_nodeVec.size() == count;
        });
    }
    // Counts the requests for all matches together, so a test that opens several windows must
    // expect their sum.
    std::size_t requests() { return servers.web().requests("/mttawardrecs.php").size(); }

    /// Each header as "【date】", each row as "place name first second", an unshown part left out.
    static std::vector<std::string> lines(const GameSystemMttReslut& window) {
        std::vector<std::string> lines;
        for (const auto& node : window.list().m_nodeVec) {
            // Whatever is not a result row is taken for a run's header, whose text sits in its
            // first child; a header without children would break front().
            if (!dynamic_cast<GameSystemMttReslutItem*>(node.get())) {
                lines.emplace_back(node->children().front()->shownText());
                continue;
            }
            std::string line;
            // The order of the names sets the order within the line: the place as picture or text,
            // then the two prize texts. The first expected row reads "general4_num1.png × 20000 ×
            // 1", while the fourth starts with the text "第4名" because its place picture is not
            // shown.
            for (const std::string_view name : {"m_levelSprite", "m_level", "ItemName2", "ItemName1"}) {
                const engine::Node* part = node->find(name);
                if (!part || !part->isVisible()) continue;
                line += line.empty() ? "" : " ";
                line += name == "m_levelSprite" ? std::string(part->pictureName()) : std::string(part->shownText());
            }
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TournamentResults, RunsAreGroupedLatestFirstWithThePlacesInOrder) {
    openHall();
    openSignUp(kMatchWithRuns);
    driver.tap("onReward");
    waitForRows(kMatchWithRuns, 2 * (kRowsARun + 1));
    driver.step(1);
    // The run of 05-02 stands before that of 05-01. Third place shows no prize text, so its line
    // ends after the picture.
    const std::vector<std::string> expected{
        "【05-02 20:00】",
        "general4_num1.png × 20000 × 1",
        "general4_num2.png × 8000",
        "general4_num3.png",
        "第4名 × 2000",
        "第5名 × 1",
        "【05-01 20:00】",
        "general4_num1.png × 20000 × 1",
        "general4_num2.png × 8000",
        "general4_num3.png",
        "第4名 × 2000",
        "第5名 × 1",
    };
    EXPECT_EQ(lines(window(kMatchWithRuns)), expected);
    // The heads and names come from the platform, one answer a row.
    waitFor("the players' names", [&] {
        // The window and its rows are fetched again on each poll. Headers have no "m_name" and
        // pass at once; a row passes when its name is no longer empty.
        const auto& rows = window(kMatchWithRuns).list().m_nodeVec;
        return std::ranges::all_of(rows, [](const auto& row) {
            const engine::Node* name = row->find("m_name");
            return !name || !name->shownText().empty();
        });
    });
    EXPECT_FALSE(window(kMatchWithRuns).find("tip")->isVisible());
    // Each head is the sheet's small one: a row never decodes a large loose icon.
    int heads = 0;
    for (const auto& row : window(kMatchWithRuns).list().m_nodeVec) {
        const engine::Node* holder = row->find("userHead");
        // A header has no "userHead", so an empty vector takes the place of its children and the
        // loop body is skipped.
        for (const auto& head : holder ? holder->children() : std::vector<engine::Ref<engine::Node>>{}) {
            EXPECT_THAT(head->pictureName(), testing::StartsWith("small_head"));
            ++heads;
        }
    }
    // Without this the loop above would also pass if no row had a head at all.
    EXPECT_GT(heads, 0);
    saveScreen("tournament_results");

    // Within 300 s the answer is taken from the cache, and after them the service is asked again.
    EXPECT_EQ(requests(), 1u);
    driver.tap("onClose");
    driver.step(1);
    driver.tap("onReward");
    waitForRows(kMatchWithRuns, 2 * (kRowsARun + 1));
    EXPECT_EQ(requests(), 1u);
    driver.tap("onClose");
    driver.step(1);
    // One second beyond the cache's lifetime, so that the reopening below finds the answer stale.
    driver.step(GameSystemMttReslut::kFreshSeconds + 1);
    driver.tap("onReward");
    // Waiting for the request first proves that the service was asked again; the rows alone could
    // not tell a fresh answer from a cached one.
    waitFor("a new request", [&] { return requests() == 2; });
    waitForRows(kMatchWithRuns, 2 * (kRowsARun + 1));
}

TEST_F(TournamentResults, EachWindowShowsOnlyItsOwnMatch) {
    openHall();
    openSignUp(kMatchWithRuns);
    // Two windows wait at once; whichever answer comes last, each shows its own.
    routes().tournament.openResults(nullptr, kMatchWithRuns);
    routes().tournament.openResults(nullptr, kOtherMatchWithRuns);
    // The two row counts differ, 12 against 8, so a window filled with the other match's answer
    // would never meet its wait.
    waitForRows(kMatchWithRuns, 2 * (kRowsARun + 1));
    waitForRows(kOtherMatchWithRuns, 2 * (kOtherRowsARun + 1));
    driver.step(1);
    // One cache entry and one request for each of the two matches: neither answer replaced the
    // other.
    EXPECT_EQ(GameSystemMttReslut::MTTREWARDS().size(), 2u);
    EXPECT_EQ(requests(), 2u);

    // An empty answer names no match, and is the waiting window's: the empty picture shows.
    routes().tournament.openResults(nullptr, kMatchWithoutRuns);
    waitFor("the empty results", [&] {
        const GameSystemMttReslut* found = findWindow(kMatchWithoutRuns);
        return found && found->find("tip")->isVisible();
    });
    driver.step(1);
    EXPECT_TRUE(window(kMatchWithoutRuns).list().m_nodeVec.empty());
    // An empty answer is cached too, under the match of the window that waited for it.
    EXPECT_TRUE(GameSystemMttReslut::MTTREWARDS().contains(kMatchWithoutRuns));
    // This window now lies beneath two others and is still found, because the search walks the
    // whole scene.
    EXPECT_EQ(window(kMatchWithRuns).list().m_nodeVec.size(), 2u * (kRowsARun + 1)) << "kept its own rows";
    saveScreen("tournament_results_empty");
}

}  // namespace
