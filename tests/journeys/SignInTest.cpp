// The daily sign-in: pushed after the login, it shows the week, signs today and closes; a broken text closes it.
#include "activity/signin/SignEvery.h"
#include "engine/nodes/Progress.h"
#include "proto/Rewards.h"
#include "standin/login/SignIn.h"
#include "state/DataManager.h"
#include "support/Journey.h"

namespace {

class SignIn : public Journey {
protected:
    void push(const std::string& text) {
        servers.login().send(Proto::packText(Proto::stSignEvery(), text));
        driver.step(0.5);
    }

    // The nodes are numbered from 1, so "_signok" with 7 asks for _signok1 to _signok7.
    int visibleCount(std::string_view prefix, int count) const {
        int visible = 0;
        for (int i = 1; i <= count; ++i) visible += driver.find(fmt::format("{}{}", prefix, i)) != nullptr;
        return visible;
    }

    /// The stand-in's week with some of it changed.
    static std::string week(std::string_view member, std::string_view value) {
        std::string text = standin::SignInWeek().text();
        // The quotes in the search keep "day" from matching inside "weekday" or "signDay". The 3
        // skips two quotes and the colon. The member must be in the text, or the offset means
        // nothing.
        const std::size_t start = text.find(fmt::format("\"{}\":", member)) + member.size() + 3;
        std::size_t end = start;
        for (int depth = 0; end < text.size(); ++end) {
            if (text[end] == '[' || text[end] == '{') ++depth;
            if (text[end] == ']' || text[end] == '}') --depth;
            // The value ends at a comma outside any bracket, or at the bracket that closes the
            // enclosing object: in "[0,1],", the first comma is at depth 1 and skipped, the second
            // ends the value. Strings are not told apart, so a comma or bracket inside one counts
            // too.
            if (depth < 0 || (depth == 0 && text[end] == ',')) break;
        }
        return text.replace(start, end - start, value);
    }

    static std::string days(int count) {
        std::string list;
        for (int i = 1; i <= count; ++i) {
            // The days count down, 7 first, so a dialog that kept the order of arrival would show
            // the week reversed. With a count of 6, day 1 is the one left out.
            list += fmt::format(R"({}{{"daynum":{},"title":"第{}天","res":"res/sign/day_{}.png","awardinfo":[]}})",
                                i > 1 ? "," : "", 8 - i, 8 - i, 8 - i);
        }
        return "[" + list + "]";
    }
};

TEST_F(SignIn, PushedAfterTheLoginItShowsTheWeekAndSignsToday) {
    servers.login().pushesSignInAtLogin = true;
    logIn();
    waitFor("the sign-in", [&] { return driver.findKind<SignEvery>() != nullptr; });
    EXPECT_EQ(driver.text("_weektitle001"), "周一 500");
    EXPECT_EQ(visibleCount("_signok", 7), 2);
    // Signed and missed days are shaded alike.
    EXPECT_EQ(visibleCount("_layColor", 7), 3);
    const auto* bar = driver.findKind<engine::Progress>();
    ASSERT_TRUE(bar);
    // Two signed days of seven: 200 / 7 is about 28.57 percent.
    EXPECT_NEAR(bar->percent(), 200.f / 7, 0.01);
    // Today is Thursday; its mark turns, and so does the milestone that signing today reaches.
    EXPECT_EQ(visibleCount("_effect", 7), 1);
    const float turned = driver.get("_effect4")->rotation();
    driver.step(2);
    EXPECT_NEAR(driver.get("_effect4")->rotation() - turned, 90, 1);
    EXPECT_EQ(visibleCount("_weeknode", 4), 3);
    EXPECT_EQ(driver.text("_weekcnt1"), "3天");
    // Two days are signed, so signing today makes three and reaches "3天", but not the next
    // milestone.
    EXPECT_TRUE(driver.find("_effectup1"));
    EXPECT_FALSE(driver.find("_effectup2"));
    // The milestone of seven days sits at the bar's right end.
    const engine::Rect bar7 = driver.get("_weeknode3")->worldBox();
    EXPECT_NEAR(bar7.center().x, bar->worldBox().x + bar->worldBox().width + 3, 4);
    EXPECT_FALSE(servers.web().requests("/res/sign/day_4.png").empty());
    saveScreen("sign_in");

    const auto chips = clientState().role().chips;
    driver.tap("onSign");
    waitFor("the signing", [&] { return servers.login().requests().count<Proto::stSignEveryC>() == 1; });
    // The wait ends once the server has the request; the answer, the award and the closing need
    // this further time.
    driver.step(1);
    EXPECT_FALSE(driver.findKind<SignEvery>());
    EXPECT_EQ(Proto::Chips{clientState().role().chips}, chips + 1500);
}

TEST_F(SignIn, DaysGoBySlotInTheirOrderAndTheStatesBySlot) {
    logIn();
    push(week("day", days(7)));
    ASSERT_TRUE(driver.findKind<SignEvery>());
    EXPECT_EQ(driver.text("_weektitle001"), "第1天");
    EXPECT_EQ(driver.text("_weektitle007"), "第7天");
    EXPECT_TRUE(driver.find("_signok1"));
}

TEST_F(SignIn, WeekdaysZeroAndSevenAreSunday) {
    logIn();
    // All three texts go to the same dialog, so a count of one also shows that the mark of the
    // text before is gone.
    for (const auto& [weekday, slot] : {std::pair("0", 7), std::pair("7", 7), std::pair("1", 1)}) {
        push(week("weekday", weekday));
        EXPECT_TRUE(driver.find(fmt::format("_effect{}", slot))) << weekday;
        EXPECT_EQ(visibleCount("_effect", 7), 1) << weekday;
    }
}

TEST_F(SignIn, ATextThatBreaksTheFormatClosesTheDialog) {
    logIn();
    // -7 is in the list because -7 % 7 is 0 in C++: a bare remainder would take it for Sunday.
    for (const std::string& text : {week("day", days(6)), week("signDay", "[0,0,0,0,0,0,0,0]"), week("weekday", "8"),
                                    week("weekday", "-1"), week("weekday", "-7"), week("weekday", "\"3\""),
                                    week("week", R"([{"weeknum":2}])"), std::string("not json")}) {
        // A good week comes first in each round; without it, every round after the first would
        // find the dialog closed already and prove nothing.
        push(standin::SignInWeek().text());
        ASSERT_TRUE(driver.findKind<SignEvery>());
        push(text);
        driver.step(1);
        EXPECT_FALSE(driver.findKind<SignEvery>()) << text;
    }
}

TEST_F(SignIn, ASecondTextReplacesTheListsAndOnlyFourMilestonesShow) {
    logIn();
    std::string five;
    for (int days = 1; days <= 5; ++days) {
        five += fmt::format(R"({}{{"weeknum":{},"title":"里程{}","res":"res/sign/week_3.png","awardinfo":[]}})",
                            days > 1 ? "," : "", days, days);
    }
    push(week("week", "[" + five + "]"));
    EXPECT_EQ(visibleCount("_weeknode", 4), 4);
    EXPECT_EQ(driver.text("_labelweekcnt4"), "里程4");

    push(week("week", R"([{"weeknum":6,"title":"唯一","res":"res/sign/week_5.png","awardinfo":[]}])"));
    ASSERT_TRUE(driver.findKind<SignEvery>());
    EXPECT_EQ(visibleCount("_weeknode", 4), 1);
    EXPECT_EQ(driver.text("_labelweekcnt1"), "唯一");
}

}  // namespace
