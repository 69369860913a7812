// The seven-day login reward panel, which the driver opens by name.
#include "activity/login/NewRewardPanel.h"
#include "app/ScreenTable.h"
#include "common/Routes.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/effects/ChipEffect.h"
#include "ui/widgets/ChipNode.h"

namespace {

class LoginReward : public Journey {
protected:
    // Opens the panel over the main menu, so the test must have logged in first. Only the day is
    // filled in, and the half second lets the panel appear.
    void open(int day) {
        Proto::stLoginReward record;
        record.day = day;
        routes().activity.showLoginReward(routes().account.mainMenu(), record);
        driver.step(0.5);
    }

    // Lists the days whose mark node exists, in ascending order, so the result can be compared
    // directly with a case's list.
    std::vector<int> marked() const {
        std::vector<int> days;
        for (int day = 1; day <= NewRewardPanel::kDays; ++day) {
            if (driver.find(fmt::format("m{}", day))) days.push_back(day);
        }
        return days;
    }

    // Returns the first day whose background is the lit picture, or 0 when none is. Each
    // background is dereferenced unchecked, so the panel must be open.
    int litDay() const {
        for (int day = 1; day <= NewRewardPanel::kDays; ++day) {
            if (driver.get(fmt::format("bg{}", day))->pictureName() == "newreward_bg_2.png") return day;
        }
        return 0;
    }
};

TEST_F(LoginReward, TodayIsLitAndTheDaysBeforeItAreMarkedButTheLast) {
    logIn();
    struct Case {
        int day;
        int lit;
        std::vector<int> marks;
    };
    // Day 3 lights the third slot and marks 1 and 2; day 7 lights the last and marks the six
    // before it. Days outside 1 to 7 still open the panel, but light and mark nothing.
    for (const Case& entry : {Case{1, 1, {}}, Case{3, 3, {1, 2}}, Case{7, 7, {1, 2, 3, 4, 5, 6}}, Case{0, 0, {}},
                              Case{-2, 0, {}}, Case{8, 0, {}}, Case{40, 0, {}}}) {
        open(entry.day);
        ASSERT_TRUE(driver.findKind<NewRewardPanel>()) << entry.day;
        EXPECT_EQ(litDay(), entry.lit) << entry.day;
        EXPECT_EQ(marked(), entry.marks) << entry.day;
        if (entry.day == 3) saveScreen("login_reward");
        // The panel has to be gone before the next case, or the lookups by name could find its
        // nodes.
        driver.back();
        driver.step(1);
    }
}

TEST_F(LoginReward, TheAmountsComeFromTheConfigurationWithCommas) {
    // The answer is replaced before the login, so the configuration that the panel reads holds a
    // reward for day 1 alone.
    servers.web().answer("/res/app.xml", R"(<Root><LoginReward><item day="1" chip="1234567"/></LoginReward></Root>)");
    logIn();
    open(1);
    // Returns the text of the first chip amount directly under the slot. An empty string means
    // that there is no such child, which differs from a shown 0.
    const auto amountIn = [&](std::string_view slot) -> std::string {
        for (const auto& child : driver.get(slot)->children()) {
            if (const auto* amount = dynamic_cast<const ChipNode*>(child.get()))
                return std::string(amount->shownText());
        }
        return "";
    };
    EXPECT_EQ(amountIn("bg1"), "1,234,567");
    // A day without a configured reward shows 0.
    EXPECT_EQ(amountIn("bg2"), "0");
}

TEST_F(LoginReward, TheButtonClosesWithAChipRainAndTheBackKeyWithout) {
    logIn();
    open(2);
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<NewRewardPanel>());
    EXPECT_FALSE(driver.findKind<ChipEffect>());

    // This way of opening passes no record, unlike open(), so the panel has to cope without one.
    ASSERT_TRUE(ScreenTable::shared().open("NewRewardPanel"));
    driver.step(0.5);
    ASSERT_TRUE(driver.findKind<NewRewardPanel>());
    // Nothing stored a record, so no day is lit.
    EXPECT_EQ(litDay(), 0);
    driver.tap("_getRewardBtn");
    // The effect is looked for soon after the tap, while it still runs; the panel needs the
    // further second to go.
    driver.step(0.3);
    EXPECT_TRUE(driver.findKind<ChipEffect>());
    driver.step(1);
    EXPECT_FALSE(driver.findKind<NewRewardPanel>());
}

}  // namespace
