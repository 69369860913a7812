/*
 * Keeps the pager, the spinner and the waiting text in step with the room list. ResetRoomData()
 * lets the subclass choose the pages, shows their outcome and passes the rooms on, then refills
 * the pager or just redraws the current table. A newly loaded list runs the same path with the
 * last filter.
 */
#include "lobby/hall/HallLayer.h"

#include "state/DataManager.h"

namespace {

constexpr float kTablesBottom = 140;
constexpr std::string_view kWaitTimer = "wait for rooms";

}  // namespace

HallLayer::HallLayer(Timing timing) : m_longestWait(timing.longestWait) {
    loadLayout("game_main_hall");
    m_pager = add<RoomPager>(width(), timing.restBeforeFadeIn);
    m_pager->setAnchor({0.5f, 0.5f});
    m_pager->setPosition(m_pager->size().center() + engine::Point{0, kTablesBottom});
}

void HallLayer::bind(LayoutBindings& layout) {
    layout.member("m_waitTextLabel", m_waitTextLabel);
    layout.member("spinner", m_spinner);
}

void HallLayer::ResetRoomData(const RoomFilter& filter) {
    RoomPages pages = choosePages(clientState().roomList.GetRoomBaseData(filter.type), filter);
    // Compared before m_filter is overwritten and the rooms are moved into the pager.
    const bool isUnchanged = filter == m_filter && m_pager->showsTheSameAs(pages.rooms);
    m_filter = filter;
    showOutcome(pages.outcome);
    pagesChosen(filter.type, pages.rooms);
    if (isUnchanged) return resetRoomDetailData();

    m_pager->setRooms(filter.type, std::move(pages.rooms));
    RsetRoomTableViewPosition();
}

void HallLayer::resetRoomDetailData() {
    if (CRoomItemCellLayer* table = GetCurrentTableViewCell()) table->resetRoomDetailData(true);
}

void HallLayer::onEventDone(Event id, const EventData&) {
    if (id == Event::RoomListLoaded) ResetRoomData(m_filter);
    if (id == Event::RoomDetailsLoaded) resetRoomDetailData();
}

// The spinner turns for at most m_longestWait seconds, then the timer calls back with FilteredAway
// and the text replaces it. Cancelling first keeps an old wait from covering rooms that have come
// since.
void HallLayer::showOutcome(RoomPages::Outcome outcome) {
    m_waitTextLabel->setVisible(outcome == RoomPages::Outcome::FilteredAway);
    m_spinner->setVisible(outcome == RoomPages::Outcome::NoneListed);
    timers().cancel(kWaitTimer);
    if (!m_spinner->isVisible()) return;
    timers().after(kWaitTimer, m_longestWait, [this] { showOutcome(RoomPages::Outcome::FilteredAway); });
}
