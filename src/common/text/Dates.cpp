/*
 * Converts between seconds and dates, but the two functions are not inverses: one writes UTC, the
 * other reads local time.
 */
#include "common/text/Dates.h"

#include <ctime>

std::string Utilities::Time2String(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm date{};
    if (!gmtime_r(&time, &date)) return "";
    return fmt::format("{:02}-{:02}-{:02}", date.tm_year + 1900LL, date.tm_mon + 1, date.tm_mday);
}

std::int64_t Utilities::strtotime(const std::string& text, const char* format) {
    std::tm date{};
    strptime(text.c_str(), format, &date);
    // Lets mktime find out whether daylight saving time applies; 0 would claim that it does not.
    date.tm_isdst = -1;
    return std::mktime(&date);
}
