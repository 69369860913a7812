/*
 * Signs today on the player's week and writes that week as the JSON text the client reads. sign()
 * changes only the week and returns the reward, so crediting the chips is left to its caller.
 */
#include "standin/login/SignIn.h"

#include <fmt/format.h>

namespace standin {

namespace {

constexpr std::array<Chips, 7> kDayChips{500, 800, 1000, 1500, 2000, 3000, 5000};
constexpr std::array<std::string_view, 7> kDayNames{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};

struct Milestone {
    int days;
    std::string_view title;
    Chips chips;
};
constexpr std::array<Milestone, 3> kMilestones{{{3, "2000筹码", 2000}, {5, "5000筹码", 5000}, {7, "1.5万筹码", 15000}}};

// Doubled braces come out as single ones, so 500 chips give [{"id":1,"num":500,"type":1}].
std::string award(Chips chips) {
    return fmt::format(R"([{{"id":1,"num":{},"type":1}}])", chips);
}

}  // namespace

Chips SignInWeek::sign() {
    if (signedToday()) return 0;
    // Turns weekday into an index from Monday, just as signedToday() does: 4 gives 3, Thursday,
    // while 0 and 7 both give 6, Sunday.
    const auto today = static_cast<std::size_t>((weekday + 6) % 7);
    days[today] = 1;
    return kDayChips[today];
}

std::string SignInWeek::text() const {
    std::string week;
    for (const Milestone& milestone : kMilestones) {
        if (!week.empty()) week += ",";
        week += fmt::format(R"({{"weeknum":{},"title":"{}","res":"res/sign/week_{}.png","awardinfo":{}}})",
                            milestone.days, milestone.title, milestone.days, award(milestone.chips));
    }
    std::string dayList;
    std::string states;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0) {
            dayList += ",";
            states += ",";
        }
        dayList += fmt::format(R"({{"daynum":{},"title":"{} {}","res":"res/sign/day_{}.png","awardinfo":{}}})", i + 1,
                               kDayNames[i], kDayChips[i], i + 1, award(kDayChips[i]));
        states += std::to_string(days[i]);
    }
    // weekday goes out as it is held, not as the index into days.
    return fmt::format(R"({{"week":[{}],"day":[{}],"signDay":[{}],"weekday":{}}})", week, dayList, states, weekday);
}

}  // namespace standin
