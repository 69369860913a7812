/*
 * Shows one room as a table that is either faded out, with empty seats and a disabled button, or
 * faded in, with players and a live button. InitControls sets up a room in the faded-out state,
 * and may do so again and again on one cell. Fading in requests the room's details and fills the
 * seats from the room list once the fade is over. Players whom the platform delivers later are
 * added through onEventDone.
 */
#include "lobby/tables/CRoomItemCellLayer.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "lobby/RoomEntry.h"
#include "lobby/RoomTerms.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kFadedOutScale = 0.8f;
constexpr float kTagPitch = 25;
constexpr int kBlindDigits = 4;
constexpr std::string_view kPlayersTimer = "show players";

std::string_view layoutFor(int capacity) {
    switch (capacity) {
        case 2: return "tablecell_2";
        case 5: return "tablecell_5";
        case 6: return "tablecell_6";
        default: return "tablecell";
    }
}

std::string_view deskPicture() {
    return CGameHallPlayLayer::s_eCurGameRoomType == enumGameRoomType::Master
               ? "Images/images_kw/shenhe/choose_desk_master.png"
               : "Images/images_kw/shenhe/choose_desk_normal.png";
}

}  // namespace

CRoomItemCellLayer::CRoomItemCellLayer() {
    // The kind must be known before the first layout is loaded, because bind looks for heads of
    // this type.
    Layout::registerKind<CHeadNode>("HeadNode");
    setSize(kSize);
}

void CRoomItemCellLayer::ReloadLayout(std::string_view name) {
    if (m_root) m_root->removeFromParent();
    // Only a view is kept. The names come from the string literals in layoutFor, so it stays
    // valid.
    m_layoutName = name;
    m_root = loadLayout(name);
    // Anchored at its middle, the table shrinks and grows around the centre of the cell when fade
    // scales it.
    m_root->setAnchor({0.5f, 0.5f});
    m_root->setPosition(kSize.center());
}

void CRoomItemCellLayer::bind(LayoutBindings& layout) {
    layout.member("m_backImage", m_backImage);
    layout.member("m_btnJoinGame", m_btnJoinGame);
    layout.member("blindnum", m_blinds);
    layout.member("txtbg", m_blindsGround);
    layout.member("tableTypeNode", m_tags);
    layout.member("watchNum", m_watchers);
    layout.handler("onJoinGame", [this] { onJoinGame(); });
    // bind runs anew for each layout, so the heads of the old one are dropped first. The loop
    // stops at the first missing number, so heads must be numbered from 1 without gaps;
    // m_headNode1 lands at index 0.
    m_heads.clear();
    while (auto* head = layout.optionalMember<CHeadNode>(fmt::format("m_headNode{}", m_heads.size() + 1))) {
        m_heads.emplace_back(head);
    }
}

void CRoomItemCellLayer::InitControls(const Proto::tRoomBase& room, enumGameRoomType type) {
    m_room = room;
    m_type = type;
    // The layout is settled first, because everything below writes to members that bind has just
    // replaced. A room of the same layout keeps the nodes it has.
    if (const std::string_view name = layoutFor(room.capacity); name != m_layoutName) ReloadLayout(name);
    setVisible(true);

    m_backImage->setPicture(deskPicture());
    // The button is disabled while the table is faded out, so the lock or join picture has to be
    // set for that state too.
    for (const auto state : {Button::State::Normal, Button::State::Disabled}) {
        m_btnJoinGame->setPicture(Proto::isPasswordRoom(room.roomID) ? "lock_icon1.png" : "hall_join.png", state);
    }
    m_blinds->setText((type == enumGameRoomType::Junior ? "底池限注 " : "盲注 ") +
                      RoomTerms::blindsText(room.smallBlind, kBlindDigits));
    m_watchers->setText(fmt::format("{}人", RoomTerms::watchersOf(type, room.roomID)));
    showTags();
    // Heads beyond the capacity are hidden: a room for 4 in a layout with 9 heads shows indexes 0
    // to 3.
    for (int seat = 0; seat < std::ssize(m_heads); ++seat) m_heads[seat]->setVisible(seat < seatCount());
    // With zero seconds the change is immediate, and it also cancels a player timer left over from
    // the cell's previous room.
    fade(false, 0);
    resetRoomDetailData(false);
}

void CRoomItemCellLayer::showTags() {
    m_tags->removeAllChildren();
    float y = 0;
    for (const std::string_view picture : RoomTerms::tagsOf(m_room.roomID)) {
        auto* tag = m_tags->add<Sprite>(picture);
        tag->setAnchor({0.5f, 0});
        tag->setY(y);
        // The tags stack downwards from the node's origin, at 0, -25, -50 and so on.
        y -= kTagPitch;
    }
}

void CRoomItemCellLayer::resetRoomDetailData(bool withPlayers) {
    for (int seat = 1; seat <= seatCount(); ++seat) {
        CHeadNode& head = *m_heads[seat - 1];
        const Proto::tPlayerBrief* player = withPlayers ? GetPlayerData(seat) : nullptr;
        // A seat is emptied only if its player left or changed. If A still sits there, his picture
        // stays without a flicker; if B has replaced him, the seat is reset before B is shown.
        if (!player || player->platformID != head.userId()) head.setNone();
        if (!player) continue;
        head.setUserSit();
        head.updateDisplayUser(CVornGenerate::sharedVornGenerate()->onRequestUserData(player->platformID.view()));
    }
}

void CRoomItemCellLayer::onEventDone(Event id, const EventData&) {
    if (id != Event::UserDataArrived || !m_isFadedIn) return;
    // The event's data is not read, so every seat is tried. updateDisplayUser ignores users still
    // unknown and those already shown.
    for (int seat = 1; seat <= seatCount(); ++seat) {
        const Proto::tPlayerBrief* player = GetPlayerData(seat);
        if (!player) continue;
        m_heads[seat - 1]->updateDisplayUser(
            CVornGenerate::sharedVornGenerate()->GetVornUserData(player->platformID.view()));
    }
}

// The result points into the room list's own data, so use it at once and do not keep it.
const Proto::tPlayerBrief* CRoomItemCellLayer::GetPlayerData(int seat) const {
    const auto& players = clientState().roomList.GetRoomDetailData(m_room.roomID);
    const auto player = std::ranges::find(players, seat, &Proto::tPlayerBrief::seatID);
    return player == players.end() ? nullptr : &*player;
}

void CRoomItemCellLayer::RequestRefrenshRoomDetailList() const {
    clientState().roomList.OnRequestRoomDetailDataList(m_room.roomID, m_type);
}

void CRoomItemCellLayer::FadeInControls() {
    if (m_isFadedIn) return;
    resetRoomDetailData(false);
    fade(true, kFadeSeconds);
    // fade cancels the timer of this name, so the timer has to start after that call. The details
    // requested below have the length of the fade to arrive before the seats are first filled.
    timers().after(kPlayersTimer, kFadeSeconds, [this] { resetRoomDetailData(true); });
    RequestRefrenshRoomDetailList();
}

void CRoomItemCellLayer::FadeOutControls() {
    if (!m_isFadedIn) return;
    fade(false, kFadeSeconds);
    // The pictures stay visible while they fade, but pending downloads are dropped. With the ids
    // cleared, the next reset empties these seats.
    for (const auto& head : m_heads) head->forgetUser();
}

void CRoomItemCellLayer::fade(bool in, float seconds) {
    // The flag turns when the fade starts, not when it ends, so a repeated call halfway through
    // does nothing.
    m_isFadedIn = in;
    timers().cancel(kPlayersTimer);
    m_tags->setVisible(in);
    m_btnJoinGame->setEnabled(in);

    const int opacity = in ? 255 : 0;
    const auto fadeNode = [&](Node& node) {
        // A fade still running the other way would otherwise keep changing the same opacity.
        node.stopAllActions();
        seconds > 0 ? node.run(act::fadeTo(seconds, opacity)) : node.setOpacity(opacity);
    };
    fadeNode(*m_btnJoinGame);
    fadeNode(*m_blinds);
    fadeNode(*m_blindsGround);
    for (const auto& head : m_heads) fadeNode(*head);

    const float scale = in ? 1 : kFadedOutScale;
    m_root->stopAllActions();
    seconds > 0 ? m_root->run(act::scaleTo(seconds, scale)) : m_root->setScale(scale);
}

void CRoomItemCellLayer::onJoinGame() {
    const stRoomInfo* server = clientState().roomList.GetRoomInfo(m_room.roomID);
    // Until the server's address is known, a tap does nothing.
    if (server && RoomEntry::admits(m_room)) RoomEntry::enter(*server, m_room.roomID, m_type);
}
