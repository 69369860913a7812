/*
 * Turns amounts into short texts and picks chips for them. Units and chips are both tables sorted
 * from large to small, and largestFitting() searches either one. GetMoneyString() cuts decimals
 * off with integer arithmetic, while translationNum() works on a double and rounds.
 */
#include "common/text/Money.h"

#include "common/text/StringTool.h"

namespace {

struct Unit {
    std::int64_t size;
    int zeros;
    std::string_view name;
};

constexpr Unit kUnits[] = {{1'000'000'000'000, 12, "万亿"}, {100'000'000, 8, "亿"}, {10'000, 4, "万"}};
constexpr int kMostDecimals = 9;

struct Chip {
    std::int64_t size;
    std::string_view picture;
};

constexpr std::string_view kRedChip = "chips_red.png";
constexpr Chip kChips[] = {
    {100'000'000, "chips_yellow.png"},
    {1'000'000, kRedChip},
    {100'000, "chips_purple.png"},
    {10'000, "chips_orange.png"},
    {1'000, "chips_green.png"},
    {50, "chips_blue.png"},
    {1, "chips_black.png"},
};

/// The first of the rows, largest first, that fits the amount; otherwise the last.
template <class Row, std::size_t Count>
const Row& largestFitting(const Row (&rows)[Count], std::int64_t amount) {
    // The search stops before the last row, so its end result is still a row that can be read. An
    // amount of 0 or less therefore gives the last row.
    return *std::find_if(rows, rows + Count - 1, [&](const Row& row) { return amount >= row.size; });
}

}  // namespace

namespace Utilities {

std::string GetMoneyString(std::int64_t amount, int digits) {
    if (static_cast<double>(amount) < std::pow(10., digits)) return std::to_string(amount);
    const Unit& unit = largestFitting(kUnits, amount);
    const std::string whole = std::to_string(amount / unit.size);
    // A whole part that already fills the digits leaves no room, and the clamp keeps that from
    // going negative.
    const int room = std::clamp(digits - static_cast<int>(whole.size()), 0, kMostDecimals);
    // The remainder is padded to the zeros of its unit before it is cut. For 100500 with 4 digits,
    // 500 becomes "0500", two places remain and the result is "10.05万"; without padding it would
    // read "10.5万".
    std::string decimals = fmt::format("{:0{}}", amount % unit.size, unit.zeros).substr(0, room);
    // If nothing but zeros is left, the search gives npos, npos + 1 is 0 and the whole text goes,
    // so 120000 becomes "12万" without a point.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return fmt::format("{}{}{}{}", whole, decimals.empty() ? "" : ".", decimals, unit.name);
}

std::string numberConvertToThousands(std::int64_t amount) {
    return StringTool::digitalNum(std::to_string(amount));
}

std::int64_t getBaseNumber(std::int64_t amount) {
    return largestFitting(kChips, amount).size;
}

std::string_view getchipImageFileName(std::int64_t denomination, bool red) {
    return red ? kRedChip : largestFitting(kChips, denomination).picture;
}

}  // namespace Utilities

std::string LongNumHandle::translationNum(double value) {
    if (value >= 1e8) return fmt::format("{:.2f}亿", value / 1e8);
    // 万 starts at 100000 here, so 99999 is still written out.
    if (value >= 1e5) return fmt::format("{:.1f}万", value / 1e4);
    return fmt::format("{:.0f}", value);
}
