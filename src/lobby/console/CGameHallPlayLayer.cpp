/*
 * Turns the player's choices of room type, seats, blind and mode into filters and switches for the
 * main hall. On entry the console restores the remembered type, strip offset and mode from static
 * members, then has the rooms listed and filtered. A mode change goes through takeMode, which
 * refuses while an earlier change settles; a slow one also bars new room types until
 * HallModeSwitched arrives. The strip offset is kept per room type, so it has to be stored before
 * the type changes.
 */
#include "lobby/console/CGameHallPlayLayer.h"

#include "common/config/AppConfig.h"
#include "lobby/console/CHallTipLayer.h"
#include "lobby/hall/CGameMainHallLayer.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "session/Requests.h"
#include "state/DataManager.h"

namespace {

constexpr float kArrowStep = 160;
constexpr float kModeSettleSeconds = 0.2f;
constexpr float kFilterSettleSeconds = 0.3f;
constexpr float kRestoreModeSeconds = 1.f / 60;
constexpr float kOnlineCountSeconds = 60;

struct RoomTypeButton {
    enumGameRoomType type;
    std::string_view member;
    std::string_view handler;
};

constexpr RoomTypeButton kRoomTypeButtons[] = {
    {enumGameRoomType::Junior, "m_gameRoom1", "onGameRoom1"},
    {enumGameRoomType::Middle, "m_gameRoom2", "onGameRoom2"},
    {enumGameRoomType::Master, "m_gameRoom4", "onGameRoom4"},
};

}  // namespace

// Setting the type to None makes the next entry pick the default type again.
void CGameHallPlayLayer::clearGameHallPlayData() {
    s_eCurGameRoomType = enumGameRoomType::None;
    s_eGameHallCheckType = {};
    s_nScoreViewTableOffset = {};
    CGameMainHallLayer::s_nTableViewOffset = {};
}

CGameHallPlayLayer::CGameHallPlayLayer(CGameMainHallLayer& hall)
    : HallConsole(s_eGameHallCheckType, {.cellWidth = 190, .labelX = 42, .widestLabel = 210, .digits = 4}),
      m_hall(hall) {
    loadLayout("game_hall_player");
    timers().every("online counts", kOnlineCountSeconds, requests::ReqRoomUsersNum);
}

void CGameHallPlayLayer::bind(LayoutBindings& layout) {
    HallConsole::bind(layout);
    layout.member("listModeBtn2", m_listModeButton);
    layout.member("normalModeBtn2", m_normalModeButton);
    layout.member("menuNode", m_menuNode);
    layout.member("onlinenum", m_onlineCount);

    const auto button = [&](std::string_view name, auto action) {
        layout.handler(name, [this, action] {
            if (m_canPressButton) action();
        });
    };
    for (const RoomTypeButton& entry : kRoomTypeButtons) {
        layout.member(entry.member, m_roomTypeButtons[entry.type]);
        button(entry.handler, [this, type = entry.type] { chooseRoomType(type); });
    }
    button("onLeftClick", [this] { strip().nudge(kArrowStep); });
    button("onRightClick", [this] { strip().nudge(-kArrowStep); });
    button("onMode", [this] {
        switchMode(m_mode == enumGameHallModeType::List ? enumGameHallModeType::Normal : enumGameHallModeType::List);
    });
}

void CGameHallPlayLayer::entered() {
    HallConsole::entered();
    // m_mode starts as Normal, so a remembered List mode is restored a moment after entry. The
    // tables and the menu stay hidden until then, or the normal view would show first.
    if (defalutModeType != m_mode) {
        m_hall.hideTables();
        m_menuNode->setVisible(false);
        timers().after("restore mode", kRestoreModeSeconds, [this] { switchModeFast(defalutModeType); });
    }
    resetDefaultRoomType();
    onGameRoomTypeChanged();
    requests::ReqRoomUsersNum();
}

void CGameHallPlayLayer::exited() {
    HallConsole::exited();
    rememberStrip();
}

void CGameHallPlayLayer::onEventDone(Event id, const EventData& data) {
    HallConsole::onEventDone(id, data);
    if (id == Event::RoomDataChanged) updateUsersNum();
    if (id == Event::HallModeSwitched) onModeSwitched(data.number<enumGameHallModeType>());
}

void CGameHallPlayLayer::set_canPressButton(bool can) {
    m_canPressButton = can;
    if (ListTableLayerRoom* list = m_hall.listView()) list->setCanTouch(can);
}

void CGameHallPlayLayer::resetBlindData() {
    std::vector<std::uint32_t> listed = listedBlinds(isEmptyPasswordRoom);
    if (listed == blinds()) return;
    std::ranges::sort(listed);
    strip().setBlinds(std::move(listed));
    InitScoreTableViewPosition();
}

void CGameHallPlayLayer::applyFilter(const RoomFilter& filter) {
    m_hall.ResetRoomData(filter);
    if (m_mode == enumGameHallModeType::List) settleFor(kFilterSettleSeconds);
}

// A room whose id brings its own carry, or a password room, is judged by id and blind. Otherwise,
// and while the hall has no room, the multiples come from the config for the room type.
RoomTerms::Carry CGameHallPlayLayer::carryAt(std::uint32_t smallBlind) const {
    const Proto::tRoomBase* room = m_hall.getRoomBaseData();
    if (room && (RoomTerms::hasOwnCarry(room->roomID) || Proto::isPasswordRoom(room->roomID))) {
        return RoomTerms::carryOf({.roomID = room->roomID, .smallBlind = smallBlind});
    }
    const auto bounds = AppConfig::getInstance()->getSetCryConfig(static_cast<int>(roomType()));
    return RoomTerms::carry(smallBlind, bounds.min, bounds.max);
}

// Acts only while no type is remembered, as on the first visit or after clearGameHallPlayData.
void CGameHallPlayLayer::resetDefaultRoomType() {
    if (s_eCurGameRoomType != enumGameRoomType::None) return;
    s_eCurGameRoomType = clientState().getMaxRoomType();
    s_nScoreViewTableOffset.store(s_eCurGameRoomType, 0);
}

void CGameHallPlayLayer::chooseRoomType(enumGameRoomType type) {
    if (!m_canChangeRoomType) return;
    m_hall.ResetRoomType();
    // Stores under roomType(), so this must come before the new type is set.
    rememberStrip();
    s_eCurGameRoomType = type;
    onGameRoomTypeChanged();
    settleFor(kFilterSettleSeconds);
}

void CGameHallPlayLayer::onResetGameRoomTypeBtn() {
    for (const auto& [type, button] : m_roomTypeButtons) button->setEnabled(type != roomType());
}

void CGameHallPlayLayer::onGameRoomTypeChanged() {
    onResetGameRoomTypeBtn();
    clientState().roomList.OnRequestRoomBaseDataList(roomType(), 0);
    // Comes before resetBlindData, which leaves the strip alone when the listed blinds equal those
    // it holds. The filter follows both, as it reads the focused blind.
    InitScoreTableViewPosition();
    resetBlindData();
    resetGameMainHallData();
    m_hall.stopSwitchMode();
    updateUsersNum();
}

void CGameHallPlayLayer::switchMode(enumGameHallModeType mode) {
    if (!takeMode(mode)) return;
    m_canChangeRoomType = false;
    settleFor(kModeSettleSeconds);
    m_hall.switchMode(mode);
    if (mode == enumGameHallModeType::Normal) CHallTipLayer::showHallTipLayer(this);
}

void CGameHallPlayLayer::switchModeFast(enumGameHallModeType mode) {
    if (takeMode(mode)) m_hall.switchModeFast(mode);
}

// Checks and records a mode before the hall is told of it. The button left visible is the one that
// leads to the other mode: in List, the normal-mode button.
bool CGameHallPlayLayer::takeMode(enumGameHallModeType mode) {
    if (!m_isSettled || mode == m_mode) return false;
    m_mode = defalutModeType = mode;
    const bool isList = mode == enumGameHallModeType::List;
    m_normalModeButton->setVisible(isList);
    m_listModeButton->setVisible(!isList);
    m_menuNode->setVisible(!isList);
    boxes().showMarks();
    return true;
}

void CGameHallPlayLayer::onModeSwitched(enumGameHallModeType mode) {
    resetGameMainHallData();
    updateUsersNum();
    // Does nothing when the reported mode is the one already recorded, since takeMode then returns
    // false.
    switchMode(mode);
    m_canChangeRoomType = true;
}

// Holds off mode changes for the given time. The room type is read when the timer fires, so the
// watch numbers requested are those of the type current by then.
void CGameHallPlayLayer::settleFor(float seconds) {
    m_isSettled = false;
    timers().after("settle", seconds, [this] {
        m_isSettled = true;
        clientState().roomList.onRequestWatchNum(roomType());
    });
}

// Shows the larger of the seated sum and the reported online number. With 5, 0 and 9 players
// seated the sum is 14: an online number of 12 shows 14, one of 40 shows 40.
void CGameHallPlayLayer::updateUsersNum() {
    std::uint32_t seated = 0;
    for (const auto& [id, room] : clientState().roomList.GetRoomBaseData(roomType())) seated += room.playerCount;
    const std::uint32_t count = std::max(seated, clientState().getOnlineNum(roomType()));
    m_onlineCount->setText(fmt::format("在线人数：{}", count));
    postEvent(Event::OnlineCountChanged, count);
}
