// The week of the daily sign-in: which days were signed, today's place, and the text that tells the client.
#pragma once

#include <array>
#include <string>

#include "standin/world/Person.h"

namespace standin {

struct SignInWeek {
    /// 0 not signed, 1 signed, 2 past and missed; by day of the week from Monday.
    std::array<int, 7> days{1, 2, 1, 0, 0, 0, 0};
    /// 1 to 6 for Monday to Saturday, 0 or 7 for Sunday.
    int weekday = 4;

    bool signedToday() const { return days[static_cast<std::size_t>((weekday + 6) % 7)] == 1; }
    /// Today's reward; 0 when today is signed already.
    Chips sign();
    std::string text() const;
};

}  // namespace standin
