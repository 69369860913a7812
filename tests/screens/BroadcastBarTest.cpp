/*
 * Checks how DropMsg splits a text into runs and how its bar plays the texts pushed to it, up to
 * the moment when it hides itself.
 */
#include "common/Routes.h"
#include "platform/vorn/CVornGenerate.h"
#include "social/notices/DropMsg.h"
#include "state/DataManager.h"
#include "support/Stage.h"

using testing::ElementsAre;

namespace {

class BroadcastBar : public Stage {
protected:
    BroadcastBar() {
        loadSheets();
        bar = show<DropMsg>();
    }

    DropMsg* bar;
};

TEST_F(BroadcastBar, TextsAreReadAsRuns) {
    // Text that is no markup stays one run, and another root gives none. A colour of two numbers
    // falls back to the default, and msg replaces the text inside p.
    const std::pair<std::string_view, std::vector<DropText>> kCases[] = {
        {"", {}},
        {"a < b", {{"a < b"}}},
        {"<Other><p>a</p></Other>", {}},
        {R"(<Root><p color="1,2,3" size="30">a</p><p color="1,2" msg="c">b</p></Root>)", {{"a", {1, 2, 3}, 30}, {"c"}}},
        {R"(<Root><p msg="a"/><p msg="">b</p></Root>)", {}},
    };
    for (const auto& [text, runs] : kCases) EXPECT_TRUE(DropMsg::parseConfig(text).runs == runs) << text;
    EXPECT_EQ(DropMsg::parseConfig("<Root vornID='" + std::string(40, 'x') + "'/>").vornID, std::string(32, 'x'));
}

TEST_F(BroadcastBar, TextsShowInTurnAndOnlyARepetitionIsDropped) {
    for (const char* text : {"A", "A", "B", "", "A"}) bar->push(text);
    std::vector<std::string> shown;
    engine::Ref<engine::Node> latest;
    EXPECT_TRUE(driver.stepUntil([&] {
        // Holding the last run in a Ref keeps its address from being reused, so a new run always
        // compares as different.
        const engine::Ref<engine::Node> run = bar->find("broadcastStrip")->children().at(0);
        if (std::exchange(latest, run) != run) shown.emplace_back(run->shownText());
        return !bar->isVisible();
    }));
    EXPECT_THAT(shown, ElementsAre("A", "B", "A"));
    // The repeated and the empty text are not shown but still listed.
    EXPECT_EQ(clientState().getNoticeList().size(), 5u);

    // The list keeps the newest 20, newest first: 21 down to 2.
    for (int i = 1; i <= 21; ++i) bar->push(std::to_string(i));
    EXPECT_EQ(clientState().getNoticeList().front().runs.at(0).text, "21");
    EXPECT_EQ(clientState().getNoticeList().back().runs.at(0).text, "2");
}

}  // namespace
