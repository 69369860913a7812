// The friend list of a private chat, which the driver opens: eight rows of the chat history's friend table.
#include "desktop/driver/DriveProtocol.h"
#include "social/friendlist/CFriendCell.h"
#include "social/friendlist/CFriendListNode.h"
#include "support/Journey.h"

namespace {

class FriendList : public Journey {};

TEST_F(FriendList, TheBadgeShowsCountsUnderThirtyButTenAndCutsTheRestShort) {
    logIn();
    // The cell stands alone, outside a list, so the badge depends on nothing but setMsgNum().
    const auto cell = engine::make<CFriendCell>();
    const auto visible = [&](std::string_view name) { return cell->find(name)->isVisible(); };
    struct Case {
        int count;
        const char* shown;  ///< "" when no number shows.
        bool narrow;
        bool wide;
    };
    // 9 is shown on the narrow background and 11 on the wide one. 10 and 30 are both cut to the
    // short text, which goes on the narrow background again. 0 hides the number and both
    // backgrounds, while -2 is shown as it is.
    for (const auto& [count, shown, narrow, wide] :
         {Case{0, "", false, false}, Case{1, "1", true, false}, Case{9, "9", true, false},
          Case{10, " n..", true, false}, Case{11, "11", false, true}, Case{29, "29", false, true},
          Case{30, " n..", true, false}, Case{-2, "-2", true, false}}) {
        cell->setMsgNum(count);
        EXPECT_EQ(visible("_msgNum"), *shown != '\0') << count;
        if (*shown) {
            EXPECT_EQ(cell->find("_msgNum")->shownText(), shown) << count;
        }
        EXPECT_EQ(visible("_msgbg1"), narrow) << count;
        EXPECT_EQ(visible("_msgbg2"), wide) << count;
    }
}

TEST_F(FriendList, ATapChoosesARowOnceAndClearsItsBadge) {
    logIn();
    ASSERT_EQ(DriveProtocol{driver}.answer("open CFriendListNode"), R"({"ok":true})");
    driver.step(1);
    auto* list = driver.findKind<CFriendListNode>();
    ASSERT_TRUE(list);
    saveScreen("friend_list");
    EXPECT_EQ(list->table().cellCount(), 8) << "as many rows as the friend table has places, empty or not";
    int told = 0;
    // A second list is made by hand because the one opened through the driver gives the test no
    // callback to count with.
    const auto counted = engine::make<CFriendListNode>([&] { ++told; }, engine::Point{0, 0});
    engine::runningScene()->addChild(counted);
    driver.step(0.1);
    // The table's own cell is a holder; the friend cell is its child under kCellTag.
    auto* cell = dynamic_cast<CFriendCell*>(counted->table().cellInView(1)->childByTag(CFriendListNode::kCellTag));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->find("_name")->shownText(), "");
    // The badge is set again before each tap. Both taps clear it, but the second finds row 1
    // already chosen, so the callback has run once in the end.
    for (int tap = 0; tap < 2; ++tap) {
        cell->setMsgNum(5);
        counted->cellTouched(counted->table(), 1);
        EXPECT_EQ(cell->getMsgNum(), 0);
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(counted->selectedRow(), 1);
}

}  // namespace
