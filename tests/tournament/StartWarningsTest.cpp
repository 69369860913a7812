// The warnings before a multi-table tournament starts.
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "state/DataManager.h"
#include "support/LogWatch.h"
#include "support/Stage.h"
#include "tournament/notices/GameSystemMttSoon.h"

namespace {

constexpr std::uint32_t kMatch = 71;
constexpr std::uint32_t kOtherMatch = 72;
/// The server's clock runs five hours behind the device's.
constexpr std::int64_t kServerLag = 5 * 3600;

class StartWarnings : public Stage {
protected:
    // Gives both matches names that end in their ids, so 71 becomes 晚间赛71. The warnings print the
    // name, and that is how a line in the log is told to belong to one match.
    StartWarnings() {
        loadSheets();
        for (const std::uint32_t id : {kMatch, kOtherMatch}) {
            Game_Mtt_Data match;
            match.nId = static_cast<int>(id);
            match.strName = fmt::format("晚间赛{}", id);
            clientState().addMttData(match.nId, match);
        }
    }
    // The notices live in a singleton that outlasts the fixture, so both ids are removed here,
    // including one a test has already removed. A leftover notice would otherwise still be pending
    // in the next test.
    ~StartWarnings() override {
        for (const std::uint32_t id : {kMatch, kOtherMatch}) GameSystemMttSoon::getInstance()->removeStart(id);
        clientState().clearMttData();
    }

    // Both times in the notice are on the server's clock, so only their difference fits the
    // device. With 600 seconds to go, beginTime lies 17400 seconds in the device's past, and code
    // comparing it with the device's own clock would take the match for started.
    static void warn(std::uint32_t matchId, std::int64_t secondsToStart) {
        Proto::stNotiMTTSoonS notice;
        notice.matchID = matchId;
        const auto serverNow = engine::Clock::unixSeconds() - kServerLag;
        notice.serverTime = static_cast<std::uint32_t>(serverNow);
        notice.beginTime = static_cast<std::uint32_t>(serverNow + secondsToStart);
        GameSystemMttSoon::getInstance()->startTip(notice);
    }
    static int warnings(std::uint32_t matchId, int minutes) {
        return LogWatch::count(fmt::format("晚间赛{} 比赛剩余时间 {} 分钟", matchId, minutes));
    }
};

TEST_F(StartWarnings, EachWarningShowsOnceOrTwiceOnTheServersTime) {
    warn(kMatch, 600);
    // 305 seconds are left here and 295 after the next step, so the five-minute mark falls between
    // the two checks.
    driver.step(295);
    EXPECT_EQ(warnings(kMatch, 5), 0);
    driver.step(10);
    EXPECT_THAT(warnings(kMatch, 5), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_TRUE(LogWatch::contains("晚间赛71 比赛剩余时间 5 分钟,请做好参赛准备！"));
    // 495 seconds have passed and 105 are left, which is beyond the two-minute mark. The next step
    // leaves 45, beyond the last one.
    driver.step(190);
    EXPECT_THAT(warnings(kMatch, 2), testing::AllOf(testing::Ge(1), testing::Le(2)));
    driver.step(60);
    EXPECT_THAT(warnings(kMatch, 1), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_TRUE(LogWatch::contains("晚间赛71 比赛剩余时间 1 分钟,请前往比赛大厅准备比赛！"));

    const auto& soon = *GameSystemMttSoon::getInstance();
    EXPECT_EQ(soon.pending().size(), 1u);
    // At 615 seconds the start has passed, and the notice must have moved from the pending list to
    // the started one.
    driver.step(60);
    EXPECT_TRUE(soon.pending().empty());
    ASSERT_EQ(soon.started().size(), 1u);
    EXPECT_EQ(soon.getBeginTime(kMatch), +soon.started().front().notice.beginTime);
}

TEST_F(StartWarnings, ALateNoticeWarnsOfNothingAndAWithdrawnMatchIsForgotten) {
    // Thirty seconds is already under the smallest mark, so no warning is due. The other match
    // would cross its five-minute mark within the 420 seconds below, so a count of zero also
    // proves that its removal took effect.
    warn(kMatch, 30);
    warn(kOtherMatch, 400);
    EXPECT_NE(GameSystemMttSoon::getInstance()->getBeginTime(kOtherMatch), 0u);
    GameSystemMttSoon::getInstance()->removeStart(kOtherMatch);
    EXPECT_EQ(GameSystemMttSoon::getInstance()->getBeginTime(kOtherMatch), 0u);
    driver.step(420);
    EXPECT_EQ(LogWatch::count("比赛剩余时间"), 0);
    EXPECT_TRUE(GameSystemMttSoon::getInstance()->pending().empty());
    EXPECT_EQ(GameSystemMttSoon::getInstance()->started().size(), 1u);
}

}  // namespace
