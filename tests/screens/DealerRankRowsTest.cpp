// The rows of the dealers' rankings on their own.
#include "social/ranking/rankListCell.h"
#include "support/Screens.h"
#include "support/Stage.h"

namespace {

class DealerRankRows : public Stage {
protected:
    DealerRankRows() { loadSheets(); }

    static Proto::hgRankItem item(std::uint16_t rank, std::uint32_t chips) {
        Proto::hgRankItem row;
        row.rank = rank;
        row.chips = chips;
        return row;
    }
    // Names the visible ones of the three badges and the number label, in this fixed order, so
    // that a case can also tell that the others are hidden.
    std::vector<std::string> shown(const engine::Node* row) const {
        std::vector<std::string> names;
        for (const char* name : {"rank1", "rank2", "rank3", "rankTTF"}) {
            if (row->find(name)->isVisible()) names.emplace_back(name);
        }
        return names;
    }
};

TEST_F(DealerRankRows, ChipsAreWrittenInWholeUnitsRoundedDown) {
    // The unit changes at 10'000 and at 100'000'000, and the rest of the division is dropped:
    // 99'999'999 / 10'000 gives 9999. Below 1000 there is no smaller unit, so 500 reads as 0.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {5000, "5千"},          {500, "0千"},         {10'000, "1万"},
        {99'999'999, "9999万"}, {100'000'000, "1亿"}, {4'294'967'295, "42亿"},
    };
    for (const auto& [chips, text] : cases) EXPECT_EQ(rankListCell::chipsText(chips), text) << chips;
}

TEST_F(DealerRankRows, ABadgeForTheFirstThreeAndANumberOrNinetyNinePlusForTheRest) {
    auto* row = show<rankTableviewListCell>();
    row->setPosition({100, 300});
    const std::tuple<std::uint16_t, std::vector<std::string>, const char*> cases[] = {
        {1, {"rank1"}, ""},      {3, {"rank3"}, ""},        {0, {"rankTTF"}, "0"},
        {99, {"rankTTF"}, "99"}, {100, {"rankTTF"}, "99+"},
    };
    // One row serves all cases, so setInfo must also hide what the case before it showed: rank 3
    // after rank 1 leaves rank3 alone. Rank 0 gets no badge, and 99 is the last rank written out.
    for (const auto& [rank, visible, number] : cases) {
        row->setInfo(item(rank, 12'000), "红桃皇后红桃皇后红桃皇后");
        EXPECT_EQ(shown(row), visible) << rank;
        if (*number) {
            EXPECT_EQ(driver.text("rankTTF"), number) << rank;
        }
    }
    EXPECT_FALSE(row->find("bgSelf")->isVisible()) << "a row of the list is nobody's own";
    EXPECT_EQ(driver.text("name"), "红桃...") << "a long name is cut so that it and its dots fit in 60";
    EXPECT_EQ(driver.text("num"), "1万");
}

TEST_F(DealerRankRows, TheOwnRowKeepsItsHighlight) {
    auto* own = show<rankListCell>();
    own->setPosition({400, 300});
    own->setInfo(item(5, 250'000'000), "新手玩家");
    EXPECT_TRUE(own->find("bgSelf")->isVisible());
    // Read before the second row is added, since that row has a node named num as well.
    EXPECT_EQ(driver.text("num"), "2亿");
    auto* list = show<rankTableviewListCell>();
    list->setPosition({400, 240});
    list->setInfo(item(2, 8000), "牌友");
    saveScreen("dealer_rank_rows");
}

}  // namespace
