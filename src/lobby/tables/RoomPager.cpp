/*
 * Feeds the snapping table with one reusable cell per room and drives the cells by motion. While
 * the pager moves, the cells in view are faded out; once it has rested long enough, the current
 * one is faded in. From then on its details are requested again every few seconds of rest.
 */
#include "lobby/tables/RoomPager.h"

namespace {

constexpr engine::Size kPage = CRoomItemCellLayer::kSize;
constexpr float kRefreshSeconds = 5;

}  // namespace

// For a width of 1334 and pages of 600, focusX is trunc(734 / 2) = 367, which centres the page,
// and blanks is ceil(1.11) = 2.
RoomPager::RoomPager(float width, float restBeforeFadeIn)
    : SnappingTable({.view = {width, kPage.height},
                     .cellWidth = kPage.width,
                     .focusX = std::trunc((width - kPage.width) / 2),
                     .blanks = static_cast<int>(std::ceil(width / 2 / kPage.width))}),
      m_restBeforeFadeIn(restBeforeFadeIn) {}

void RoomPager::setRooms(enumGameRoomType type, std::vector<Proto::tRoomBase> rooms) {
    m_type = type;
    m_rooms = std::move(rooms);
    // The rooms must be stored before this call, because cellFor reads them by index.
    reloadChoices(static_cast<int>(m_rooms.size()));
}

bool RoomPager::showsTheSameAs(const std::vector<Proto::tRoomBase>& rooms) const {
    // Order counts, and only these three fields do: a change in any other field leaves the lists
    // equal.
    return std::ranges::equal(m_rooms, rooms, [](const Proto::tRoomBase& a, const Proto::tRoomBase& b) {
        return a.roomID == b.roomID && a.capacity == b.capacity && a.smallBlind == b.smallBlind;
    });
}

void RoomPager::showNeighbours(bool show) {
    for (const auto& [index, cell] : cellsInView()) cell->setVisible(show || cell == currentCell());
}

// The pointer leads into m_rooms and is good only until the next setRooms.
const Proto::tRoomBase* RoomPager::currentRoom() const {
    const auto choice = currentChoice();
    return choice ? &m_rooms[*choice] : nullptr;
}

engine::Ref<engine::Node> RoomPager::cellFor(int choice) {
    const auto cell = reusableCell<CRoomItemCellLayer>();
    cell->InitControls(m_rooms[choice], m_type);
    return cell;
}

void RoomPager::resting(float secondsAtRest, float frameSeconds) {
    CRoomItemCellLayer* table = currentTable();
    if (!table) return;
    // Called again while the rest lasts, which is harmless because a table already faded in
    // ignores it.
    if (secondsAtRest >= m_restBeforeFadeIn) table->FadeInControls();
    m_secondsSinceRefresh += frameSeconds;
    if (m_secondsSinceRefresh < kRefreshSeconds) return;
    m_secondsSinceRefresh = 0;
    table->RequestRefrenshRoomDetailList();
}

void RoomPager::moving(float) {
    // Each new rest therefore waits the full interval before its first refresh.
    m_secondsSinceRefresh = 0;
    for (const auto& [index, cell] : cellsInView()) static_cast<CRoomItemCellLayer&>(*cell).FadeOutControls();
}
