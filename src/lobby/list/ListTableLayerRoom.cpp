/*
 * Shows a hall's rooms in a table, one page at a time, and leads the player from a row into a
 * room. The whole list is kept in sorted order and the table's callbacks work out from the current
 * page which entry a row stands for, so a change to the list or the page has to be followed by
 * showPage(). Turning a page also asks for the watcher counts, whose event updates the rows in
 * view and carries out a waiting scroll. Entering a room may likewise wait for an event, the one
 * that brings its details.
 */
#include "lobby/list/ListTableLayerRoom.h"

#include "lobby/RoomEntry.h"
#include "lobby/RoomTerms.h"
#include "lobby/hall/RoomPages.h"
#include "lobby/list/ListTableItem.h"
#include "platform/analytics/CUmengGenerate.h"
#include "state/ClickSound.h"
#include "state/DataManager.h"
#include "ui/lists/PageButtonCell.h"

using namespace engine;
using Proto::tRoomBase;

namespace {

constexpr int kRoomsPerPage = 20;
constexpr Size kRowSize{950, 70};
constexpr float kHeadingHeight = 66;
constexpr float kSlideDelayPerRow = 0.1f;

struct Column {
    enumSortType type;
    std::string_view handler;
    std::string_view arrow;
};

constexpr Column kColumns[] = {
    {enumSortType::RoomId, "onID", "idJt"},
    {enumSortType::SmallBlind, "onBlind", "blindJt"},
    {enumSortType::Carry, "onSetCry", "setCryJt"},
    {enumSortType::Players, "onOnline", "olNumJt"},
};

// Carry breaks out of the switch to the return below: a room with a carry of its own ranks by that
// minimum, another by the default minimum worked out from its small blind.
std::int64_t sortKey(const tRoomBase& room, enumSortType column) {
    switch (column) {
        case enumSortType::RoomId: return room.roomID;
        case enumSortType::SmallBlind: return room.smallBlind;
        case enumSortType::Players: return room.playerCount;
        case enumSortType::Carry: break;
    }
    return RoomTerms::hasOwnCarry(room.roomID) ? RoomTerms::carryOf(room).min
                                               : RoomTerms::bigBlinds(room.smallBlind, RoomTerms::kDefaultMinMultiple);
}

void reportStart(enumGameRoomType type) {
    CUmengGenerate* analytics = CUmengGenerate::sharedUmengGenerate();
    if (type == enumGameRoomType::Junior) analytics->onEventStartGameJunior();
    if (type == enumGameRoomType::Middle) analytics->onEventStartGameMiddle();
    if (type == enumGameRoomType::Master) analytics->onEventStartGameMaster();
}

}  // namespace

ListTableLayerRoom::ListTableLayerRoom() {
    loadLayout("gamehall_list");
}

void ListTableLayerRoom::bind(LayoutBindings& layout) {
    Ref<Node> root;
    layout.member("root", root);
    m_table = root->add<TableView>(static_cast<Source*>(this), Size{root->width(), root->height() - kHeadingHeight});
    m_table->setName("roomRows");
    layout.member("noMatchTip", m_noMatchTip);
    for (const Column& column : kColumns) {
        layout.member(column.arrow, m_arrows[column.type]);
        layout.handler(column.handler, [this, type = column.type] { sortBy(type); });
    }
}

void ListTableLayerRoom::resetRoomData(enumGameRoomType type, std::vector<tRoomBase> rooms) {
    m_type = type;
    m_rooms = std::move(rooms);
    // A room with an entry among the password rooms takes its small blind from there. This comes
    // before the sort, so that the order and the row go by the same figure.
    for (tRoomBase& room : m_rooms) {
        if (const auto* locked = clientState().roomList.getPwdRoomInfo(room.roomID))
            room.smallBlind = locked->smallBlind;
    }
    std::ranges::stable_sort(m_rooms, comparelistForBlind);
    SORTYPE = enumSortType::SmallBlind;
    // sortBy() flips this before it sorts, so the first heading tapped after a reset sorts in
    // descending order.
    ORDER = false;
    for (const auto& [column, arrow] : m_arrows) arrow->setVisible(false);
    m_page = 0;
    showPage();
}

// Does nothing for a room that is not in the list. Index 25 turns to page 1 and gives row 1 + 5 =
// 6, since the button back takes row 0 there.
void ListTableLayerRoom::resetRoomDataByID(Proto::RoomID roomId) {
    const auto room = std::ranges::find_if(m_rooms, [&](const tRoomBase& room) { return room.roomID == roomId; });
    if (room == m_rooms.end()) return;
    const auto index = static_cast<int>(room - m_rooms.begin());
    turnToPage(index / kRoomsPerPage);
    // Set after the page is turned, because showPage() clears a waiting scroll and firstRoomRow()
    // depends on the new page.
    m_rowToScrollTo = firstRoomRow() + index % kRoomsPerPage;
}

void ListTableLayerRoom::sortBy(enumSortType column) {
    ORDER = !ORDER;
    sort(column);
    for (const auto& [type, arrow] : m_arrows) {
        arrow->setVisible(type == column);
        arrow->setFlipY(!ORDER);
    }
    turnToPage(m_page);
}

void ListTableLayerRoom::sort(enumSortType column) {
    SORTYPE = column;
    // A key may cost a search through the rooms' rules, so each is worked out once.
    std::vector<std::pair<std::int64_t, tRoomBase>> keyed;
    keyed.reserve(m_rooms.size());
    for (const tRoomBase& room : m_rooms) keyed.emplace_back(sortKey(room, column), room);
    // Both comparisons are strict and the sort is stable, so rooms with equal keys keep their
    // earlier order in either direction.
    std::ranges::stable_sort(keyed, [](auto& a, auto& b) { return ORDER ? a.first > b.first : a.first < b.first; });
    std::ranges::transform(keyed, m_rooms.begin(), [](const auto& entry) { return entry.second; });
}

void ListTableLayerRoom::turnToPage(int page) {
    m_page = page;
    showPage();
    clientState().roomList.onRequestWatchNum(m_type);
}

void ListTableLayerRoom::showPage() {
    m_noMatchTip->setVisible(m_rooms.empty());
    // A scroll still waiting was meant for the rows shown before.
    m_rowToScrollTo.reset();
    m_table->reload();
    m_table->scrollToTop();
    // The delay grows with the row, so row 3 waits 0.3. Page buttons fail the cast and do not
    // slide.
    for (const auto& [row, cell] : m_table->cellsInView()) {
        if (auto* item = dynamic_cast<ListTableItem*>(cell.get())) item->slideIn(row * kSlideDelayPerRow);
    }
}

// With 45 rooms, pages 0 to 2 hold 20, 20 and 5. An empty list gives 0 on page 0.
int ListTableLayerRoom::roomsOnPage() const {
    return std::min(kRoomsPerPage, static_cast<int>(m_rooms.size()) - m_page * kRoomsPerPage);
}

const tRoomBase* ListTableLayerRoom::roomAt(int row) const {
    const int onPage = row - firstRoomRow();
    return onPage >= 0 && onPage < roomsOnPage() ? &m_rooms[m_page * kRoomsPerPage + onPage] : nullptr;
}

// Of 45 rooms, page 1 has 1 + 20 + 1 = 22 rows and page 2 has 1 + 5 = 6. With exactly 40, page 1
// gets no button onward.
int ListTableLayerRoom::cellCount(TableView&) {
    const bool hasNextPage = std::ssize(m_rooms) > (m_page + 1) * kRoomsPerPage;
    return firstRoomRow() + roomsOnPage() + (hasNextPage ? 1 : 0);
}

Size ListTableLayerRoom::cellSize(TableView&, int) {
    return kRowSize;
}

Ref<Node> ListTableLayerRoom::cellAt(TableView& table, int row) {
    if (const tRoomBase* room = roomAt(row)) {
        const auto item = table.reusableCell<ListTableItem>();
        item->setConfig(*room, m_type);
        return item;
    }
    const auto button = table.reusableCell<PageButtonCell>();
    row == 0 ? button->setData(0, "上一页") : button->setData(1, "下一页");
    return button;
}

void ListTableLayerRoom::cellHighlighted(TableView& table, int row, bool highlighted) {
    if (auto* item = dynamic_cast<ListTableItem*>(table.cellInView(row))) item->setSeleted(highlighted);
}

void ListTableLayerRoom::cellTouched(TableView&, int row) {
    Utilities::PlayCommonButtonClickSound();
    const tRoomBase* room = roomAt(row);
    // On page 0 the first row holds a room, so a row 0 without one is the button back. The other
    // row without a room is the last, which leads on.
    if (!room) return turnToPage(m_page + (row == 0 ? -1 : 1));
    if (!RoomEntry::admits(*room)) return;
    // Reported here and not in enterToRoom(), which runs a second time for a room that had to wait
    // for its details.
    reportStart(m_type);
    enterToRoom(room->roomID);
}

// Enters at once if the room's details are known, and otherwise remembers the room and asks for
// them. A later call replaces the waiting room.
void ListTableLayerRoom::enterToRoom(Proto::RoomID roomId) {
    m_pendingRoomId.reset();
    const CRoomListData& lists = clientState().roomList;
    if (const stRoomInfo* server = lists.GetRoomInfo(roomId)) return RoomEntry::enter(*server, roomId, m_type);
    m_pendingRoomId = roomId;
    lists.OnRequestRoomDetailDataList(roomId, m_type);
}

// Needs a waiting room, as the optional is read unchecked. The room is looked up and tested again
// because its data may have changed during the wait.
void ListTableLayerRoom::enterPendingRoom() {
    const Proto::RoomID roomId = *std::exchange(m_pendingRoomId, std::nullopt);
    const tRoomBase* room = clientState().roomList.GetRoomBaseData(m_type, roomId);
    if (room && RoomEntry::admits(*room)) enterToRoom(roomId);
}

void ListTableLayerRoom::showWatchers() {
    for (const auto& [row, cell] : m_table->cellsInView()) {
        if (auto* item = dynamic_cast<ListTableItem*>(cell.get())) item->showWatchers();
    }
    if (const auto row = std::exchange(m_rowToScrollTo, std::nullopt)) m_table->scrollToIndex(*row);
}

void ListTableLayerRoom::onEventDone(Event id, const EventData& data) {
    // An empty optional equals no id, so details that no entry waits for are passed over here.
    if (id == Event::RoomDetailsLoaded && data.number<Proto::RoomID>() == m_pendingRoomId) enterPendingRoom();
    if (id == Event::RoomWatcherCounts) showWatchers();
}
