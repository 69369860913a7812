/*
 * Turns taps on the check boxes into states held by the owner, shows them as marks and builds a
 * room filter from them. A layout may leave boxes out, as those without a handler get no mark.
 */
#include "lobby/console/FilterBoxes.h"

using enum enumGameHallCheckBoxType;
using enum enumGameHallCheckType;

namespace {

struct BoxNames {
    FilterBoxes::Box box;
    std::string_view handler;
    std::string_view mark;
};

constexpr BoxNames kBoxes[] = {
    {FiveSeats, "on5Person", "m_5PersonChecked"},
    {NineSeats, "on9Person", "m_9PersonChecked"},
    {HideFull, "onHideFullRoom", "m_hideFullRoomChecked"},
    {HideEmpty, "onHideNoneRoom", "m_hideNoneRoomChecked"},
};

/// The short tables that the box for five seats stands for have six.
constexpr std::uint8_t kShortTable = 6;
constexpr std::uint8_t kFullTable = 9;

}  // namespace

void FilterBoxes::bind(engine::LayoutBindings& layout, const std::function<void(Box)>& tapped) {
    for (const BoxNames& names : kBoxes) {
        if (!layout.hasHandler(names.handler)) continue;
        layout.handler(names.handler, [tapped, box = names.box] { tapped(box); });
        // The reference from emplace_back holds only until the next box is added, so the mark must
        // be filled in at once.
        layout.member(names.mark, m_marks.emplace_back(names.box, nullptr).second);
    }
    showMarks();
}

void FilterBoxes::toggle(Box box) {
    stateOf(box) = isOn(box) ? Off : On;
    // The box just tapped wins: with nine seats on, tapping five turns nine off.
    if (isOn(FiveSeats) && isOn(NineSeats)) stateOf(box == FiveSeats ? NineSeats : FiveSeats) = Off;
    showMarks();
}

void FilterBoxes::showMarks() {
    for (const auto& [box, mark] : m_marks) mark->setVisible(isOn(box));
}

RoomFilter FilterBoxes::filter(enumGameRoomType type, std::uint32_t smallBlind) const {
    RoomFilter filter{.type = type, .hideFull = isOn(HideFull), .hideEmpty = isOn(HideEmpty), .smallBlind = smallBlind};
    // With neither box on, the capacity keeps its default; five alone asks for 6.
    if (isOn(FiveSeats) != isOn(NineSeats)) filter.capacity = isOn(FiveSeats) ? kShortTable : kFullTable;
    return filter;
}
