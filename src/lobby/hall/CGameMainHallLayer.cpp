/*
 * Switches the main hall between paged tables and a list, and gives HallLayer the rooms that suit
 * the mode. A switch goes through beginSwitch(), then showList() or showTables(), then
 * finishSwitch(); m_isSwitching turns away another switch until that is done. Scroll offsets go to
 * a static store by room type when the scene exits and are read back when the pager is filled.
 */
#include "lobby/hall/CGameMainHallLayer.h"

#include "common/config/AppConfig.h"
#include "engine/action/Actions.h"
#include "lobby/RoomEntry.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "lobby/list/ListTableMenu.h"
#include "lobby/password/CreatePwdRoomLayer.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/effects/SnowEffect.h"

using namespace engine;

namespace {

constexpr float kSwitchSeconds = 0.2f;
constexpr float kShrunkListScale = 0.1f;
// Between the console at 1 and the dialogs at 3.
constexpr int kSnowOrder = 2;
constexpr int kDialogOrder = 3;

}  // namespace

// The console stays a member because choosePages() asks it for the blinds and showList() hands it
// to the filter menu.
CGameMainHallLayer::CGameMainHallLayer()
    : HallLayer({.restBeforeFadeIn = 0.1f, .longestWait = 15}), m_console(make<CGameHallPlayLayer>(*this)) {
    addChild(m_console, kConsoleOrder);
    SendLoginServerData(Proto::stHallOpenedC{});
}

void CGameMainHallLayer::entered() {
    HallLayer::entered();
    if (AppConfig::getInstance()->isOn(AppSwitch::Snow)) addChild(SnowEffect::show(), kSnowOrder);
}

void CGameMainHallLayer::exited() {
    HallLayer::exited();
    ResetRoomType();
}

void CGameMainHallLayer::ResetRoomType() {
    s_nTableViewOffset.store(CGameHallPlayLayer::s_eCurGameRoomType, pager().wholeOffset());
}

int CGameMainHallLayer::rememberedOffset() const {
    return s_nTableViewOffset.of(CGameHallPlayLayer::s_eCurGameRoomType);
}

RoomPages CGameMainHallLayer::choosePages(const CRoomListData::RoomMap& listed, const RoomFilter& filter) const {
    if (m_mode == enumGameHallModeType::Normal) return RoomPages::forTables(listed, filter);
    return RoomPages::forList(listed, filter, m_console->blinds());
}

// m_mode turns to List before showList() has made the list, so rooms chosen during the shrinking
// find m_list null and are not passed on.
void CGameMainHallLayer::pagesChosen(enumGameRoomType type, const std::vector<Proto::tRoomBase>& rooms) {
    if (m_mode == enumGameHallModeType::List && m_list) m_list->resetRoomData(type, rooms);
}

// The old view shrinks for 0.2 seconds, then the timer swaps the views and the new one grows for
// another 0.2. finishSwitch() runs as the growing starts, so HallModeSwitched is posted at about
// 0.2 seconds, not 0.4.
void CGameMainHallLayer::switchMode(enumGameHallModeType mode) {
    if (m_isSwitching || mode == m_mode) return;
    beginSwitch(mode);
    const bool toList = mode == enumGameHallModeType::List;
    const auto growTheOther = [this, toList] {
        toList ? showList() : showTables();
        Node& shown = toList ? static_cast<Node&>(*m_list) : pager();
        shown.setScale(0);
        shown.run(act::scaleTo(kSwitchSeconds, 1));
        finishSwitch();
    };
    // Only the current table is to be seen shrinking; showList() turns the neighbours on again
    // once the pager is hidden.
    if (toList) pager().showNeighbours(false);
    Node& shrinking = toList ? static_cast<Node&>(pager()) : *m_list;
    shrinking.run(act::scaleTo(kSwitchSeconds, toList ? 0 : kShrunkListScale));
    timers().after("switch", kSwitchSeconds, growTheOther);
}

void CGameMainHallLayer::switchModeFast(enumGameHallModeType mode) {
    if (m_isSwitching || mode == m_mode) return;
    beginSwitch(mode);
    mode == enumGameHallModeType::List ? showList() : showTables();
    finishSwitch();
}

// The filter menu holds on to the list, so it goes first, before showTables() removes the list
// itself.
void CGameMainHallLayer::beginSwitch(enumGameHallModeType mode) {
    m_mode = mode;
    m_isSwitching = true;
    // A stop asked for during an earlier switch must not silence this one.
    m_isSwitchStopped = false;
    if (m_filterMenu) std::exchange(m_filterMenu, nullptr)->removeFromParent();
}

void CGameMainHallLayer::showList() {
    hideTables();
    pager().showNeighbours(true);
    m_list = add<ListTableLayerRoom>();
    m_list->setAnchor({0.5f, 0.5f});
    m_list->setPosition(size().center());
    m_filterMenu = add<ListTableMenu>(*m_console, *m_list);
}

// m_list is set here, since a switch to the tables starts only from a finished list mode. The
// scale is put back to 1 because switchMode() left the tables at 0, and switchModeFast() does not
// animate them back.
void CGameMainHallLayer::showTables() {
    std::exchange(m_list, nullptr)->removeFromParent();
    pager().setScale(1);
    pager().setVisible(true);
}

// A stopped switch still changes the view; just the event is left out.
void CGameMainHallLayer::finishSwitch() {
    m_isSwitching = false;
    if (!m_isSwitchStopped) postEvent(Event::HallModeSwitched, m_mode);
}

void CGameMainHallLayer::onEventDone(Event id, const EventData& data) {
    HallLayer::onEventDone(id, data);
    if (id == Event::PasswordRoomConfigDownloaded) offerPasswordRoom(data.text());
    if (const auto* answer = data.as<Proto::stRoomPassword>()) checkPassword(*answer);
}

void CGameMainHallLayer::offerPasswordRoom(std::string_view configuration) {
    PropManager::getIntance()->parseConfig(configuration);
    const auto dialog = CreatePwdRoomLayer::createPwdRoom();
    dialog ? dialog->open(this, kDialogOrder) : MyToast::sendeToast("房间创建失败！");
}

void CGameMainHallLayer::checkPassword(const Proto::stRoomPassword& answer) {
    const DataManager& state = clientState();
    const stRoomInfo* server = state.roomList.GetRoomInfo(answer.roomID);
    if (answer.charID != state.role().charID || answer.roomID != state.passwordRoomId || !server ||
        state.roomPassword.size() != sizeof answer.password) {
        // An answer for another character, or for a room other than the one asked about, is
        // dropped without a toast.
        return;
    }
    if (answer.password != state.roomPassword) return MyToast::sendeToast("密码错误！");
    // The request for a password room carries the server's own number of the type.
    RoomEntry::enter(*server, answer.roomID, static_cast<enumGameRoomType>(server->roomType));
}
