/*
 * Steps a blind cell's focus animation by hand with updateScoreView() and reads size and colour
 * from its label, the cell's first child.
 */
#include "lobby/console/CScoreViewCell.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using BlindCellTest = Stage;

TEST_F(BlindCellTest, TheFocusGrowsInATenthOfASecondAndTurnsBackFromWhereItGot) {
    auto* cell = show<CScoreViewCell>(Point{60, 30}, 120.f);
    cell->onInitControl("100/200");
    const auto* label = dynamic_cast<const Label*>(cell->children().front().get());
    ASSERT_TRUE(label);
    const auto look = [&] { return std::pair(label->fontSize(), label->color()); };
    using Look = std::pair<float, Color>;
    EXPECT_EQ(look(), (Look{30, {0, 0, 0}}));

    cell->onFocusIn();
    cell->updateScoreView(0.05f);
    // Half of the way from 30 to 45 is 37.5, which is shown as 38.
    EXPECT_EQ(look().first, 38) << "half-way";
    cell->updateScoreView(0.2f);
    EXPECT_EQ(look(), (Look{45, {0, 124, 255}}));

    cell->onFocusOut();
    // A quarter of the way back, so the same 0.025 seconds must restore the full size.
    cell->updateScoreView(0.025f);
    cell->onFocusIn();
    cell->updateScoreView(0.025f);
    EXPECT_EQ(look(), (Look{45, {0, 124, 255}})) << "a turn back takes as long as the way there";
    cell->onFocusOut();
    cell->updateScoreView(0.04f);
    // 0.08 of 0.1 seconds: still short of the end.
    cell->updateScoreView(0.04f);
    EXPECT_GT(look().first, 30);
    cell->updateScoreView(0.02f);
    EXPECT_EQ(look(), (Look{30, {0, 0, 0}}));
    cell->updateScoreView(1);
    EXPECT_EQ(look(), (Look{30, {0, 0, 0}}));
}

}  // namespace
