/*
 * Offers friends or nearby players as rows to invite, and remembers who was invited and when. A
 * tab fills m_users, and updateList turns the users that invitableUsers lets through into rows
 * tagged with their index in m_users. A pick goes to the owner, is recorded in a static list and
 * locks the row. Because that list outlives the window, a rebuilt or reopened window takes up the
 * running cool-downs again.
 */
#include "social/invite/InvateGamer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "state/DataManager.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";
constexpr int kSeats = 9;
/// Touches beside this band about the middle of the window close it.
constexpr float kHalfBand = 225;

CVornGenerate& platform() {
    return *CVornGenerate::sharedVornGenerate();
}

}  // namespace

// Gives indexes, not pointers, so that callers can tag rows with them. Each pointer in `users`
// must be valid, as it is dereferenced unchecked. A user stays out when seated, when it is the
// player, or when the game is not installed.
std::vector<int> invitableUsers(const std::vector<stVornUserData*>& users) {
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(users); ++i) {
        const stVornUserData& user = *users[i];
        bool seated = false;
        // Seats count from 1. One without a player gives null and matches nobody.
        for (int seat = 1; seat <= kSeats; ++seat) {
            const PlayerData* player = clientState().getPlayer(seat);
            seated = seated || (player && player->platformID == user.id);
        }
        if (!seated && !platform().IsMySelf(user.id) && user.IsInstallGame()) candidates.push_back(i);
    }
    return candidates;
}

InvateGamer::InvateGamer(Pick pick) : m_pick(std::move(pick)) {
    loadLayout("inviteGamer");
    m_list->setAnchor({});
    m_scroll = m_contain->add<engine::ScrollView>(kView, m_list, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
    m_scroll->setPosition({-kView.width / 2, -20});
    // Above whatever the table shows, its own dialogs included.
    setZOrder(10000);
}

InvateGamer::~InvateGamer() {
    engine::TextureCache::shared().dropUnused();
}

void InvateGamer::bind(LayoutBindings& layout) {
    layout.member("contain", m_contain);
    layout.member("friendButton", m_friendButton);
    layout.member("nearButton", m_nearButton);
    layout.member("empty", m_empty);
    layout.handler("onFriend", [this] { setFriedsList(); });
    layout.handler("onNear", [this] { setnearList(); });
}

void InvateGamer::show() {
    Dialog::show();
    setVisible(true);
    // Each opening starts on the friends tab, and this call is also what fills the list.
    setFriedsList();
}

void InvateGamer::hide() {
    setVisible(false);
    removeFromParent();
}

void InvateGamer::setFriedsList() {
    // The disabled button marks the open tab; updateList reads it to choose the text for an empty
    // list.
    m_friendButton->setEnabled(false);
    m_nearButton->setEnabled(true);
    m_users = platform().GetVornFriendListData();
    updateList();
}

void InvateGamer::setnearList() {
    m_friendButton->setEnabled(true);
    m_nearButton->setEnabled(false);
    m_users.clear();
    for (stVornUserData* user : platform().GetVornNearbyListData()) {
        // Friends have their own tab, so they are left out of this one.
        if (!platform().IsMyFriend(user->id)) m_users.push_back(user);
    }
    updateList();
}

void InvateGamer::updateList() {
    const std::vector<int> candidates = invitableUsers(m_users);
    m_list->clear();
    m_rows.clear();
    m_empty->setVisible(candidates.empty());
    m_empty->setText(m_friendButton->isEnabled() ? "无任何玩家" : "无任何好友！");
    if (candidates.empty()) {
        m_scroll->disableTouches();
        return;
    }
    const std::int64_t now = engine::Clock::unixSeconds();
    for (const int index : candidates) {
        const stVornUserData& user = *m_users[index];
        const auto row = engine::make<InvateCell>([this](InvateCell& cell) { onCellClicked(cell); });
        row->reset(user.nickname, user.getDistanceString(), user.isGirl(), user.isVornVipUser());
        // The index in m_users, not the row's place: if user 1 of four is seated, the rows carry
        // 0, 2 and 3.
        row->setTag(index);
        m_list->addNode(row);
        m_rows.push_back(row);
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &row->head(), kHeadMask);
        auto& invited = s_aInvateUserList;
        // Drops this user's expired records and locks the row for one still running. An invitation
        // made at 1000 still counts at 1299, with one second left, and is erased at 1300. The
        // iterator moves on in just the branches that keep the record, since erase already returns
        // the next one.
        for (auto record = invited.begin(); record != invited.end();) {
            engine::log::debug("currentTime:{}", now);
            engine::log::debug("s_aInvateUserList[index]._clock:{}", record->_clock);
            if (record->id != user.id) {
                ++record;
            } else if (now - record->_clock > InvateCell::kCoolDownSeconds - 1) {
                record = invited.erase(record);
            } else {
                row->setInviteEnable(false, record->_clock);
                ++record;
            }
        }
    }
    m_list->updateList(1);
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_scroll->scrollToTop();
}

void InvateGamer::onCellClicked(InvateCell& cell) {
    // A row scrolled above the view is not there to be picked.
    if (cell.position().y + m_list->position().y > m_scroll->height()) return;
    const int index = cell.tag();
    // Without an owner or a valid index nothing is recorded, so no cool-down starts.
    if (!m_pick || index < 0 || index >= std::ssize(m_users)) return;
    m_pick(m_users[index]);
    const std::int64_t now = engine::Clock::unixSeconds();
    s_aInvateUserList.push_back({now, m_users[index]->id});
    // The same time as in the record, so a rebuilt row goes on from where this one stood.
    cell.setInviteEnable(false, now);
}

void InvateGamer::onEventDone(Event id, const EventData&) {
    if (id == Event::FriendListArrived) updateList();
}

bool InvateGamer::touchBegan(const engine::Touch& touch) {
    const float middle = engine::Node::size().width / 2;
    // In a window 1280 wide, touches from 415 to 865 leave it open and those outside close it.
    if (isVisible() && std::abs(touch.location.x - middle) > kHalfBand) hide();
    return false;
}
