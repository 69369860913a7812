// Reading the results service's answer: the prizes of an award text, the bounds of its texts, and the match it names.
#include <gtest/gtest.h>

#include "tournament/results/MttRewardInfo.h"

namespace {

// A prize left as {} is expected to keep the values of a fresh row.
struct AwardCase {
    std::string_view award;
    MttRewardInfo::Prize first, second;
};

class AwardText : public testing::TestWithParam<AwardCase> {};

TEST_P(AwardText, GivesItsPrizes) {
    MttRewardInfo row;
    readMttAward(GetParam().award, row);
    EXPECT_EQ(row.first.propId, GetParam().first.propId);
    EXPECT_EQ(row.first.count, GetParam().first.count);
    EXPECT_EQ(row.second.propId, GetParam().second.propId);
    EXPECT_EQ(row.second.count, GetParam().second.count);
}

// Empty parts between bars take no place, so "|3_1||5_2" still fills first and second. A part
// without a count, with a third number or with a letter gives no prize.
INSTANTIATE_TEST_SUITE_P(Awards, AwardText,
                         testing::Values(AwardCase{"3_1", {3, 1}, {}}, AwardCase{"3_1|5_2", {3, 1}, {5, 2}},
                                         AwardCase{"3", {}, {}}, AwardCase{"|3_1||5_2", {3, 1}, {5, 2}},
                                         AwardCase{"3_1_4|5_x", {}, {}}, AwardCase{"", {}, {}}));

TEST(MttRewards, AnAnswerNamesTheMatchOfItsLastRowAndCutsItsTexts) {
    const std::string account(80, 'a');
    const auto answer = parseMttRewards(
        R"([{"matchid":7,"rank":2,"account":")" + account +
        R"(","begintime":"05-02 20:00","award":"1_500"},{"matchid":9,"rank":1,"account":"张三丰","begintime":"05-02 20:00"}])");
    ASSERT_TRUE(answer);
    // The rows name matches 7 and 9, and the last one counts.
    EXPECT_EQ(answer->matchId, 9);
    ASSERT_EQ(answer->rows.size(), 2u);
    // 80 bytes are cut to 63.
    EXPECT_EQ(answer->rows[0].account, account.substr(0, 63));
    EXPECT_EQ(answer->rows[1].account, "张三丰");
    EXPECT_EQ(answer->rows[1].first.propId, 0);

    // A 63-byte bound never cuts a character in two.
    const auto wide = parseMttRewards(R"([{"account":")" + std::string(62, 'a') + R"(张"}])");
    ASSERT_TRUE(wide);
    // The last character takes three bytes, so 62 + 3 = 65 is over the bound. Cutting at 63 would
    // leave one byte of it, so it is dropped whole.
    EXPECT_EQ(wide->rows[0].account, std::string(62, 'a'));

    EXPECT_FALSE(parseMttRewards("not json"));
    // An empty list is a valid answer with match 0, unlike text that is not JSON, which gives no
    // answer. An object in place of the list is an answer without rows.
    EXPECT_EQ(parseMttRewards("[]")->matchId, 0);
    EXPECT_TRUE(parseMttRewards(R"({"rank":1})")->rows.empty());
}

TEST(MttRewards, LaterRunsComeFirstAndPlacesInOrder) {
    std::vector<MttRewardInfo> rows{{.beginTime = "05-01 20:00", .rank = 1},
                                    {.beginTime = "05-02 20:00", .rank = 3},
                                    {.beginTime = "05-02 20:00", .rank = 1}};
    // The start time decides before the place: the winner of 05-01 comes after the third of 05-02.
    std::ranges::stable_sort(rows, compareRes);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[0].beginTime, "05-02 20:00");
    EXPECT_EQ(rows[1].rank, 3);
    EXPECT_EQ(rows[2].beginTime, "05-01 20:00");
}

}  // namespace
