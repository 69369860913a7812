// Reading the club services' answers and the typed amounts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/ClubRecords.h"
#include "state/DataManager.h"

namespace {

using namespace testing;

// The empty third element ends the reading, so club 9 is lost and stoppedEarly tells the caller
// that the list is incomplete.
TEST(ClubRecords, AClubListKeepsTheRowsBeforeItsFirstEmptyElement) {
    const auto list = clubs::parseClubList(
        R"([{"id":"7","name":"甲","level":"0","asset":"4294967295","membn":5,"logo":"3"},
            {"id":"8","level":"4"}, {}, {"id":"9"}])");
    ASSERT_TRUE(list);
    ASSERT_THAT(list->clubs, SizeIs(2));
    EXPECT_TRUE(list->stoppedEarly);
    const stClubInfomation& first = list->clubs[0];
    EXPECT_EQ(first.clubID, 7u);
    EXPECT_EQ(first.name, "甲");
    EXPECT_EQ(first.level, 1u) << "levels are kept one higher";
    EXPECT_EQ(first.assets, 4'294'967'295u);
    EXPECT_EQ(first.memberCount, 0u) << "a number that is not a string is left at 0";
    EXPECT_EQ(first.logo, 3u);
    EXPECT_EQ(list->clubs[1].level, 5u);

    // Text that is not JSON gives no result at all, whereas valid JSON that is not an array gives
    // an empty list. Callers can tell the two apart.
    EXPECT_FALSE(clubs::parseClubList(""));
    EXPECT_FALSE(clubs::parseClubList("[{"));
    EXPECT_THAT(clubs::parseClubList(R"({"id":"7"})")->clubs, IsEmpty());
}

// 256 is 0x100, whose low byte is 0, so it counts as not contributed. The string "1" is no number
// and counts the same way.
TEST(ClubRecords, AMemberHasContributedTodayWhenTheLowByteOfTheNumberSaysSo) {
    const auto members = clubs::parseMembers(
        R"([{"charid":"5","lvl":"2","contribute":"30","contributed":1},
            {"charid":"6","contributed":256}, {"charid":"7","contributed":"1"}])");
    ASSERT_THAT(members, SizeIs(3));
    EXPECT_EQ(members[0].level, 3u);
    EXPECT_EQ(members[0].contribution, 30u);
    EXPECT_TRUE(members[0].contributedToday);
    EXPECT_FALSE(members[1].contributedToday);
    EXPECT_FALSE(members[2].contributedToday);
    EXPECT_THAT(clubs::parseMembers("nonsense"), IsEmpty());
    // The null row is skipped rather than kept as a blank request.
    EXPECT_THAT(clubs::parseJoinRequests(R"([{"charid":"9","chip":"1200","lvl":"0"}, null])"), SizeIs(1));
}

// 4294967295 is the largest 32-bit value. One more gives no amount instead of wrapping or being
// capped, and signs, spaces and letters are refused rather than skipped.
TEST(ClubRecords, TypedAmountsAreDigitsThatFitThirtyTwoBits) {
    const std::pair<std::string_view, std::optional<std::uint32_t>> cases[] = {
        {"0", 0u},
        {"5000", 5000u},
        {"4294967295", 4'294'967'295u},
        {"4294967296", std::nullopt},
        {"99999999999", {}},
        {"-5", {}},
        {"12a", {}},
        {"", {}},
        {" 5", {}},
    };
    for (const auto& [typed, amount] : cases) EXPECT_EQ(clubs::readTypedAmount(typed), amount) << typed;
}

// The note before the first club is passed over, but after that the tag no longer matters: the row
// element replaces level 1 as a whole, so its cap becomes 12 and the earlier 500 is gone. A level
// outside the table reads as zeros, and a broken file leaves the table as it was.
TEST(ClubRecords, TheLevelTableStartsAtItsFirstClubAndALaterRowOfALevelWins) {
    DataManager& state = clientState();
    clubs::readLevels(R"(<Root><note/><club clubLevel="1" person="10" property="500"/>
        <club clubLevel="2" person="20"/><row clubLevel="1" person="12"/></Root>)");
    ASSERT_THAT(state.clubLevels(), SizeIs(2));
    EXPECT_EQ(state.clubLevels()[0].memberCap, 12u);
    EXPECT_EQ(state.clubLevels()[0].assetCap, 0u) << "a missing attribute reads as 0";
    EXPECT_EQ(state.getClubConfig(3).memberCap, 0u);
    clubs::readLevels("<Root");
    EXPECT_THAT(state.clubLevels(), SizeIs(2));
}

TEST(ClubRecords, TheClubOfAnAnswerIsTheOneItsAddressNamed) {
    EXPECT_EQ(clubs::clubOfAddress("http://h/clubmembinfo.php?clubid=103"), 103u);
    EXPECT_EQ(clubs::clubOfAddress("http://h/clubmembinfo.php"), 0u);
}

}  // namespace
