/*
 * Shows rooms as rows that a heading sorts and a tap enters. resetRoomData() drops the old rows,
 * copies and sorts the rooms, and schedules createItem(), which builds rows in the order of
 * m_rooms, so a row's index is also its room's. RowScroll reports touches on the rows back to the
 * list. A tapped room whose server is not yet known waits in m_waitingRoomId until its details
 * arrive.
 */
#include "lobby/list/ListTableLayer.h"

#include "engine/action/Actions.h"
#include "lobby/RoomEntry.h"
#include "state/DataManager.h"

using namespace engine;
using Proto::tRoomBase;

namespace {

/// The headings take this much of the list's height.
constexpr float kHeadingHeight = 66;
constexpr float kSecondsBetweenRows = 0.1f;
/// Once this many rows are there, the rest come at once.
constexpr int kRowsOneByOne = 8;
/// Only the first rows slide in; the others would slide in below the view.
constexpr int kSlidingRows = 6;
/// A touch that moves less than this, across and along, is a tap.
constexpr float kTapSlack = 10;
constexpr int kRowBuildTag = 0x4c54;

// Ties a heading's handler name in the layout to the order it sorts by.
struct Header {
    std::string_view handler;
    enumSortType type;
};

constexpr Header kHeaders[] = {
    {"onID", enumSortType::RoomId},
    {"onBlind", enumSortType::SmallBlind},
    {"onSetCry", enumSortType::Carry},
    {"onOnline", enumSortType::Players},
};

/// Carry sorts as the blind does: the carry of a room follows from its blind.
std::int64_t sortKey(const tRoomBase& room, enumSortType type) {
    switch (type) {
        case enumSortType::RoomId: return room.roomID;
        case enumSortType::SmallBlind:
        case enumSortType::Carry: return room.smallBlind;
        case enumSortType::Players: return room.playerCount;
    }
    // Reached only by a value outside the enumerators.
    return room.roomID;
}

}  // namespace

/// Tells the list where a touch on the rows begins and ends, and that a drag has scrolled them.
class ListTableLayer::RowScroll : public ScrollView {
public:
    RowScroll(ListTableLayer& list, Size viewSize) : ScrollView(viewSize), m_list(list) {}

    // A touch that the scroll view refuses is not reported to the list.
    bool touchBegan(const Touch& touch) override {
        if (!ScrollView::touchBegan(touch)) return false;
        m_list.touchBeganOnRows(touch);
        return true;
    }
    void touchEnded(const Touch& touch) override {
        ScrollView::touchEnded(touch);
        m_list.touchEndedOnRows(touch);
    }

protected:
    void scrolled() override { m_list.select(nullptr); }

private:
    ListTableLayer& m_list;
};

ListTableLayer::ListTableLayer() {
    Node* frame = loadLayout("gamehall_list");
    frame->setAnchor({0.5f, 0.5f});
    // Where the hall shows its own list, so that this one covers it.
    frame->setPosition({width() / 2, height() / 2});
    m_frame = frame;
    enableTouches();
    m_list = ListContainer::create();
    m_scroll = m_root->add<RowScroll>(*this, Size{m_root->width(), m_root->height() - kHeadingHeight});
    m_scroll->setName("listRows");
    m_scroll->setAnchor({});
    m_scroll->setPosition({});
    m_scroll->setContainer(m_list);
    m_noMatchTip->setVisible(false);
}

bool ListTableLayer::touchBegan(const Touch& touch) {
    return m_frame->worldBox().contains(touch.location);
}

void ListTableLayer::bind(LayoutBindings& layout) {
    layout.member("root", m_root);
    layout.member("onlineNum", m_onlineNum);
    layout.member("onlinePill", m_onlinePill);
    layout.member("noMatchTip", m_noMatchTip);
    for (const Header& header : kHeaders) {
        layout.handler(header.handler, [this, type = header.type] { onHeader(type); });
    }
}

// The direction flips with each tap, also when another heading is tapped: after a descending sort
// by id, a tap on the blind sorts ascending.
void ListTableLayer::onHeader(enumSortType type) {
    ORDER = !ORDER;
    SORTYPE = type;
    resetRoomData(m_roomType, m_rooms);
}

// ORDER set means descending. The sort is stable, so rooms with equal keys keep the order they
// had, such as that of the heading tapped before.
void ListTableLayer::sort(enumSortType type) {
    std::ranges::stable_sort(m_rooms, [type](const tRoomBase& a, const tRoomBase& b) {
        return ORDER ? sortKey(a, type) > sortKey(b, type) : sortKey(a, type) < sortKey(b, type);
    });
}

void ListTableLayer::resetRoomData(enumGameRoomType roomType, const std::vector<tRoomBase>& rooms) {
    // A scheduled createItem() carrying an older number does nothing, so steps of the last build
    // cannot add rows to this one.
    ++m_generation;
    stopAction(kRowBuildTag);
    for (const auto& row : m_rows) row->stopAllActions();
    m_list->clear();
    m_rows.clear();
    m_selected = nullptr;
    m_roomType = roomType;
    // onHeader() passes m_rooms itself; clearing it then would empty the source before the copy.
    // Rooms with id 0 are left out of the copy.
    if (&rooms != &m_rooms) {
        m_rooms.clear();
        std::ranges::copy_if(rooms, std::back_inserter(m_rooms),
                             [](const tRoomBase& room) { return room.roomID != 0; });
    }
    // An empty list is a list too: the tip says so, and a heading cannot bring back the rooms it replaced.
    m_noMatchTip->setVisible(m_rooms.empty());
    if (m_rooms.empty()) return;

    sort(SORTYPE);
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);

    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        // Room i is due after i × 0.1 seconds. The eighth call, at 0.7 seconds, builds all that
        // remain, so 30 rooms are there by then instead of after 2.9 seconds.
        run(act::sequence(act::delay(static_cast<float>(i) * kSecondsBetweenRows),
                          act::call([this, generation = m_generation] { createItem(generation); })),
            kRowBuildTag);
    }
}

void ListTableLayer::createItem(int generation) {
    if (generation != m_generation || m_rows.size() >= m_rooms.size()) return;
    const auto makeRow = [this] {
        const auto row = engine::make<ListTableItem>();
        // The number of rows so far is the index of the next room, so the row is pushed last.
        // setConfig() comes before slideIn() because it stops the row's actions.
        row->setConfig(m_rooms[m_rows.size()], m_roomType);
        if (m_rows.size() < static_cast<std::size_t>(kSlidingRows)) row->slideIn(0);
        m_list->addNode(row);
        m_rows.push_back(row);
    };
    makeRow();
    if (m_rows.size() >= static_cast<std::size_t>(kRowsOneByOne)) {
        ++m_generation;  // The rows still scheduled have come here already.
        stopAction(kRowBuildTag);
        while (m_rows.size() < m_rooms.size()) makeRow();
    }
    updateList();
}

// Runs after each build step, so the view stays at the top while rows come in.
void ListTableLayer::updateList() {
    m_list->updateList(1);
    m_scroll->scrollToTop();
}

// Null just clears the highlight. The old row is unlit first, so choosing the same row again
// leaves it lit.
void ListTableLayer::select(ListTableItem* row) {
    if (m_selected) m_selected->setSeleted(false);
    m_selected = row;
    if (m_selected) m_selected->setSeleted(true);
}

ListTableItem* ListTableLayer::rowAt(Point world) const {
    // Rows scrolled out of view may still lie under the point, for instance behind the headings,
    // so the visible area is tested first.
    if (!m_scroll->worldBox().contains(world)) return nullptr;
    return dynamic_cast<ListTableItem*>(m_list->clickOn(world));
}

void ListTableLayer::touchBeganOnRows(const Touch& touch) {
    if (ListTableItem* row = rowAt(touch.location)) select(row);
}

// A move of 9 both across and along still counts as a tap; 10 in either direction does not.
void ListTableLayer::touchEndedOnRows(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    if (std::abs(moved.x) >= kTapSlack || std::abs(moved.y) >= kTapSlack) return;
    ListTableItem* row = rowAt(touch.location);
    if (!row) return;
    // Rows are built in step with m_rooms, so the row's position finds its room.
    const auto index =
        static_cast<std::size_t>(std::ranges::find(m_rows, row, &Ref<ListTableItem>::get) - m_rows.begin());
    if (index < m_rooms.size()) enterToRoom(m_rooms[index].roomID);
}

// Enters at once if the room's server is known, else asks for the details and waits. A new tap
// replaces the room waited for. The id comes by value, so the reset does not lose the one that
// onEventDone() passes in.
void ListTableLayer::enterToRoom(Proto::RoomID roomId) {
    m_waitingRoomId.reset();
    const CRoomListData& lists = clientState().roomList;
    if (const stRoomInfo* server = lists.GetRoomInfo(roomId)) return RoomEntry::enter(*server, roomId, m_roomType);
    m_waitingRoomId = roomId;
    lists.OnRequestRoomDetailDataList(roomId, m_roomType);
}

void ListTableLayer::onEventDone(Event id, const EventData& data) {
    if (id == Event::OnlineCountChanged) {
        m_onlineNum->setText(fmt::format("{}", data.number<int>()));
        m_onlinePill->setVisible(true);
    }
    // Details of other rooms are ignored; only those of the room last tapped lead on to entering
    // it.
    if (id == Event::RoomDetailsLoaded && m_waitingRoomId && data.number<Proto::RoomID>() == *m_waitingRoomId) {
        enterToRoom(*m_waitingRoomId);
    }
}
