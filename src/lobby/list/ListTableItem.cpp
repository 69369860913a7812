/*
 * Fills one row with a room's id, terms, seats, watchers and tags, and can slide it in.
 * setConfig() puts position and highlight back before it fills the row, and keeps the id and type
 * that showWatchers() looks up.
 */
#include "lobby/list/ListTableItem.h"

#include "engine/action/Actions.h"
#include "lobby/RoomTerms.h"

using namespace engine;

namespace {

constexpr int kDigits = 4;
constexpr Point kSeatsPosition{728, 46};
constexpr float kLockGap = 10;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

ListTableItem::ListTableItem() {
    m_row = loadLayout("gamehall_listbg");
    // Needs m_carry, so the layout has to be loaded before this.
    m_seats = m_carry->parent()->add<ListTableItemGamrNum>();
    m_seats->setPosition(kSeatsPosition);
}

void ListTableItem::bind(LayoutBindings& layout) {
    layout.member("layer", m_highlight);
    layout.member("id", m_id);
    layout.member("manzhu", m_blinds);
    layout.member("xiedia", m_carry);
    layout.member("watchNum", m_watchers);
    layout.member("lock", m_lock);
    layout.member("tableType1", m_tags[0]);
    layout.member("tableType2", m_tags[1]);
}

void ListTableItem::setConfig(const Proto::tRoomBase& room, enumGameRoomType type) {
    m_roomId = room.roomID;
    m_type = type;
    // A slide still running would go on moving the row after its reset to 0.
    m_row->stopAllActions();
    m_row->setX(0);
    setSeleted(false);

    // Padded to seven digits: 1234 shows as 0001234.
    m_id->setText(fmt::format("{:07}", m_roomId));
    m_blinds->setText(RoomTerms::blindsText(room.smallBlind, kDigits));
    m_carry->setText(RoomTerms::carryText(RoomTerms::carryOf(room), kDigits));
    m_lock->setVisible(Proto::isPasswordRoom(m_roomId));
    // Placed after the carry text is set, as the lock stands at that text's right edge.
    m_lock->setX(m_carry->box().right() + kLockGap);
    m_seats->set(std::min<int>(room.capacity, Proto::kMaxSeats), room.playerCount);
    showWatchers();

    const auto tags = RoomTerms::tagsOf(m_roomId);
    // At most two tags show; a place without a tag is hidden.
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        m_tags[i]->setVisible(i < tags.size());
        if (i < tags.size()) m_tags[i]->setPicture(tags[i]);
    }
}

void ListTableItem::showWatchers() {
    m_watchers->setText(std::to_string(RoomTerms::watchersOf(m_type, m_roomId)));
}

// Moves m_row inside the item, so the place the list gives the item is not disturbed.
void ListTableItem::slideIn(float delay) {
    m_row->setX(-width());
    m_row->run(act::sequence(act::delay(delay), act::moveTo(kSlideSeconds, {})));
}
