/*
 * Lists platform friends as rows in a scrolling board and passes the picked one to the owner.
 * initList filters the friends, empties the board through clearRows, adds the rows through addRow
 * and ends with rowsDone. Each row carries an index into m_friends, so that vector and the rows
 * have to be refilled together. A newly arrived friend list runs the same pass again.
 */
#include "social/invite/InvateDialog.h"

#include <cmath>

#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "social/invite/InvateCell.h"
#include "social/invite/InvateGamer.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";

}  // namespace

InvateDialog::InvateDialog(Pick pick, std::string_view layout) : m_pick(std::move(pick)) {
    setSize({});  // As large as the board, not the window.
    loadLayout(layout);
    setPlacedByCorner(false);
    m_container->setAnchor({});
    m_scroll = m_area->add<engine::ScrollView>(m_area->size(), m_container, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
}

// A virtual call in a constructor does not reach a derived class, so initList here is this class's
// own. A dialog with another list starts from the layout constructor and fills itself.
InvateDialog::InvateDialog(Pick pick, Direction direction) : InvateDialog(std::move(pick), "invatedialog") {
    setDirection(direction);
    initList();
}

InvateDialog::~InvateDialog() {
    engine::TextureCache::shared().dropUnused();
}

void InvateDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "board", "");
    layout.member("board", m_board);
    layout.member("list", m_area);
    layout.member("empty", m_empty);
}

void InvateDialog::setDirection(Direction direction) {
    setAnchor(getAnchorPointByDirection(direction));
}

void InvateDialog::onClickblack() {
    // onCellClicked comes here from inside a row's own callback; removing the bubble at once could
    // destroy that row while it is still running.
    timers().after("close", 0, [this] { removeFromParent(); });
}

void InvateDialog::clearRows(bool empty) {
    for (const auto& row : m_rows) row->removeFromParent();
    m_rows.clear();
    m_empty->setVisible(empty);
    if (empty) {
        m_container->setSize(m_area->size());
        m_scroll->scrollToTop();
        m_scroll->disableTouches();
    } else {
        m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    }
}

// Each call in a pass needs the same count and height, since the total fixes every place. Five
// rows of 120 in an area of 500 give a total of 600, with centres from 540 for place 0 down to 60
// for place 4.
void InvateDialog::addRow(const engine::Ref<View>& row, int index, int place, std::size_t count, float height) {
    const float total = std::max(m_area->height(), static_cast<float>(count) * height);
    m_container->setSize({m_area->width(), total});
    row->setTag(index);
    row->setAnchor({0.5f, 0.5f});
    row->setPosition({std::floor(m_area->width() / 2), total - (static_cast<float>(place) + 0.5f) * height});
    m_container->addChild(row);
    m_rows.push_back(row);
}

void InvateDialog::rowsDone() {
    m_scroll->scrollToTop();
}

void InvateDialog::initList() {
    const std::vector<stVornUserData*> friends = CVornGenerate::sharedVornGenerate()->GetVornFriendListData();
    // Friends at the player's own table are there already.
    m_friends.clear();
    for (const int index : invitableUsers(friends)) m_friends.push_back(friends[index]);
    clearRows(m_friends.empty());
    if (m_friends.empty()) return;
    // A row no wider than the board's list.
    const float scale = std::min(1.f, m_area->width() / InvateCell::kWidth);
    for (std::size_t n = 0; n < m_friends.size(); ++n) {
        const stVornUserData& user = *m_friends[n];
        const int index = static_cast<int>(n);
        const auto row = engine::make<InvateCell>([this, index](InvateCell&) { onCellClicked(index); });
        row->reset(user.nickname, user.getDistanceString(), user.isGirl(), user.isVornVipUser());
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &row->head(), kHeadMask);
        row->setScale(scale);
        // The height shrinks with the scale, or gaps would open between the rows. A list 348 wide
        // gives 348 / 435 = 0.8 and rows 120 high.
        addRow(row, index, index, m_friends.size(), InvateCell::kHeight * scale);
    }
    rowsDone();
}

void InvateDialog::onCellClicked(int index) {
    // The owner is called before the closing is scheduled, so the bubble still exists during the
    // pick.
    if (m_pick && index >= 0 && index < std::ssize(m_friends)) m_pick(m_friends[index]);
    onClickblack();
}

void InvateDialog::onEventDone(Event id, const EventData&) {
    if (id == Event::FriendListArrived) initList();
}
