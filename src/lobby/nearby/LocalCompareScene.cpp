/*
 * Shows the self-built tables as a strip of pages, with a panel about the owner of the table in
 * focus. The room list supplies the tables, initDesk() filters them into m_rooms and builds a desk
 * for each, and the focus of a desk fills the panel. Table details and owner data may come later,
 * so onEventDone() goes on with whatever waited for them: the panel, a fast start, a profile or
 * the filter for locked tables. Rebuilding the strip returns it to the first page.
 */
#include "lobby/nearby/LocalCompareScene.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/text/Money.h"
#include "engine/scene/Director.h"
#include "lobby/create/CreateRoomDialog.h"
#include "net/CDownLoadFile.h"
#include "platform/CGameState.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "table/loading/LoadingLayer.h"
#include "ui/input/TalkLayer.h"

namespace {

constexpr int kDigits = 4;
constexpr float kDesksBelowCentre = 12;
constexpr int kDesksOrder = 1;
constexpr int kChipsShop = 0;
/// A table's buy-in, in small blinds.
constexpr std::uint32_t kLeastCarry = 40;
constexpr std::uint32_t kMostCarry = 200;
/// The seat that a fast start asks for; the table gives another when it is taken.
constexpr int kFastStartSeat = 1;
constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";

std::string money(std::int64_t amount) {
    return Utilities::GetMoneyString(amount, kDigits);
}

// A table without details counts as not locked, so it stays on show until they come.
bool isLocked(const Proto::tRoomBase& room) {
    const stRoomInfo* info = clientState().roomList.GetRoomInfo(room.roomID);
    return info && !info->isOpen;
}

bool isFull(const Proto::tRoomBase& room) {
    return room.playerCount >= room.capacity;
}

// An owner id of 0 never counts as a match, even if the player's own id is 0 too.
bool isOwnTable(const stRoomInfo& info) {
    return info.ownerCharID != 0 && info.ownerCharID == clientState().role().charID;
}

}  // namespace

void LocalCompareScene::show() {
    SceneManager& scenes = *SceneManager::sharedSceneManager();
    // The current scene type becomes the previous one and None takes its place, as this scene is
    // put up through the director and not through changeScene().
    scenes.m_ePreScene = std::exchange(scenes.m_eCurScene, SceneType::None);
    engine::Director::shared().replaceScene(scene());
}

LocalCompareScene::LocalCompareScene() {
    // Comes first because the nodes used below are set in bind().
    loadLayout("game_city_com");
    setKeysEnabled(true);

    m_desks = engine::make<DeskJumpMenu>(width());
    m_desks->setAnchor({0.5f, 0.5f});
    m_desks->setPosition({width() / 2, height() / 2 - kDesksBelowCentre});
    addChild(m_desks, kDesksOrder);
    // One step below the strip, so the desks are drawn over it.
    m_emptyState->setZOrder(kDesksOrder - 1);

    m_payButton->setTitle(money(clientState().role().chips));
    showFilterLooks();
    clearOwnerPanel();
}

void LocalCompareScene::bind(LayoutBindings& layout) {
    layout.member("m_showName", m_showName);
    layout.member("m_showRange", m_showRange);
    layout.member("m_showDistance", m_showDistance);
    layout.member("m_showBlind", m_showBlind);
    layout.member("m_hideLockGray", m_hideLockGray);
    layout.member("m_hideLockLight", m_hideLockLight);
    layout.member("m_hideUnlockGray", m_hideUnlockGray);
    layout.member("m_hideUnlockLight", m_hideUnlockLight);
    layout.member("m_boySign", m_boySign);
    layout.member("m_girlSign", m_girlSign);
    layout.member("m_distanceSign", m_distanceSign);
    layout.member("m_editBgBtn", m_editBgBtn);
    layout.member("m_payButton", m_payButton);
    layout.member("m_head", m_head);
    layout.member("emptyState", m_emptyState);
    layout.member("ownerPanel", m_ownerPanel);
    layout.handler("onBack", [this] { onBack(); });
    layout.handler("onCreateRoom", [] { CreateRoomDialog::create()->open(); });
    layout.handler("onFastStart", [this] { onFastStart(); });
    layout.handler("onPay",
                   [] { routes().shop.open(engine::runningScene(), true, "LocalCompare", kChipsShop, false); });
    layout.handler("onHideLock", [this] { onHideLockDesk(); });
    // Despite its name, this handler switches the filter for full tables.
    layout.handler("onHideUnlock", [this] { onHideFullDesk(); });
    layout.handler("onEdit", [this] { onEdit(); });
    layout.handler("onClickHead", [this] { onClickHead(); });
}

void LocalCompareScene::entered() {
    Screen::entered();
    // The tables already known are shown at once; the answer to the request below rebuilds the
    // strip.
    initDesk(kAll);
    clientState().roomList.OnRequestRoomBaseDataList(enumGameRoomType::SelfCreated, 0);
    CGameState::shareGameState()->set(enumGameState::Hall);
}

// The filter is a set of bits. With both set, a table is dropped if it is locked or full.
std::vector<Proto::tRoomBase> LocalCompareScene::updateRooms(int filter) {
    const bool hideLocked = filter & kNotLocked;
    const bool hideFull = filter & kNotFull;
    std::vector<Proto::tRoomBase> shown;
    for (const auto& [id, room] : clientState().roomList.GetRoomBaseData(enumGameRoomType::SelfCreated)) {
        if ((hideLocked && isLocked(room)) || (hideFull && isFull(room))) continue;
        shown.push_back(room);
    }
    return shown;
}

int LocalCompareScene::getFilter() const {
    return (m_hideLock ? kNotLocked : 0) | (m_hideFull ? kNotFull : 0);
}

void LocalCompareScene::initDesk(int filter) {
    m_rooms = updateRooms(filter);
    // Cleared before the old desks go, so that focusing the first new page does not look for a
    // desk to fade out under the old id.
    m_focusedRoomId = 0;
    std::vector<engine::Ref<LocalCompareDesk>> desks;
    for (const Proto::tRoomBase& room : m_rooms) {
        desks.push_back(engine::make<LocalCompareDesk>(room, [this](LocalCompareDesk& desk) { onDeskFocus(desk); }));
    }
    m_desks->setDesks(std::move(desks));
    m_emptyState->setVisible(m_rooms.empty());
    m_ownerPanel->setVisible(!m_rooms.empty());
    if (m_rooms.empty()) return clearOwnerPanel();
    // setDesks() focuses nothing, so this jump is what brings the first desk into focus and fills
    // the owner panel.
    m_desks->jumpToPage(0, false);
}

void LocalCompareScene::onDeskFocus(LocalCompareDesk& desk) {
    // The desk left behind has to be found before m_focusedRoomId changes, because focusedDesk()
    // searches by that id.
    if (LocalCompareDesk* before = focusedDesk(); before && before != &desk) before->cell().FadeOutControls();
    m_focusedRoomId = desk.roomId();
    // A profile asked for at the previous table must not open once the player has turned to
    // another.
    m_awaitedOwner.reset();
    desk.cell().FadeInControls();
    setHouseOwnerData(true);
}

LocalCompareDesk* LocalCompareScene::focusedDesk() const {
    for (int page = 0; page < m_desks->deskCount(); ++page) {
        if (LocalCompareDesk* desk = m_desks->deskAt(page); desk && desk->roomId() == m_focusedRoomId) return desk;
    }
    return nullptr;
}

const Proto::tRoomBase* LocalCompareScene::focusedRoom() const {
    const auto room =
        std::ranges::find_if(m_rooms, [this](const auto& shown) { return shown.roomID == m_focusedRoomId; });
    return room == m_rooms.end() ? nullptr : &*room;
}

void LocalCompareScene::clearOwnerPanel() {
    for (const auto& label : {m_showName, m_showRange, m_showDistance, m_showBlind}) label->setText("");
    m_boySign->setVisible(false);
    m_girlSign->setVisible(false);
    m_distanceSign->setVisible(false);
}

// Fills the panel for the focused table. With ask set, owner data that is missing may be
// requested; the arrival of user data calls this without it, so that an answer does not set off
// another request.
void LocalCompareScene::setHouseOwnerData(bool ask) {
    m_showName->setText("");
    m_showDistance->setText("");
    m_distanceSign->setVisible(false);
    const Proto::tRoomBase* room = focusedRoom();
    if (!room) return;
    // Widened to 64 bits before the products below. A small blind of 50 gives the amounts 50 and
    // 100 for the blinds, and 2000 and 10000 for the range.
    const std::int64_t smallBlind = room->smallBlind;
    m_showBlind->setText(fmt::format("{}/{}", money(smallBlind), money(2 * smallBlind)));
    m_showRange->setText(fmt::format("{}/{}", money(kLeastCarry * smallBlind), money(kMostCarry * smallBlind)));

    const stRoomInfo* info = clientState().roomList.GetRoomInfo(room->roomID);
    CVornGenerate& platform = *CVornGenerate::sharedVornGenerate();
    // The player's own table uses the local user data, and the empty distance hides the distance
    // sign.
    if (info && platform.IsMySelf(info->ownerAccount)) return setOwnerData(*platform.GetVornMainUserData(), "");
    const stVornUserData* owner = !info ? nullptr
                                  : ask ? platform.onRequestUserData(info->ownerAccount)
                                        : platform.GetVornUserData(info->ownerAccount);
    if (owner) return setOwnerData(*owner, owner->getDistanceString());
    // Until the owner of this table is known, no other owner's face is shown for him.
    m_boySign->setVisible(false);
    m_girlSign->setVisible(false);
    if (m_ownerId.empty()) return;
    m_ownerId.clear();
    // Drops the picture still loading for this node, so that the previous owner's face cannot turn
    // up late over the placeholder.
    CDownLoadFile::sharedDownLoadHandle()->RemoveDownLoadingFile(m_head);
    m_head->setPicture(kHeadMask);
}

void LocalCompareScene::setOwnerData(const stVornUserBaseData& owner, const std::string& distance) {
    m_showName->setText(owner.nickname);
    m_boySign->setVisible(!owner.isGirl());
    m_girlSign->setVisible(owner.isGirl());
    m_showDistance->setText(distance);
    m_distanceSign->setVisible(!distance.empty());
    // The panel is refilled on many events. For an owner whose picture is already shown or
    // loading, this leaves the picture alone and starts no second download.
    if (std::exchange(m_ownerId, owner.id) == owner.id) return;
    m_head->setPicture(kHeadMask);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(owner.getHeadImageUrl(), m_head, kHeadMask);
}

void LocalCompareScene::onHideLockDesk() {
    m_hideLock = !m_hideLock;
    showFilterLooks();
    // Rebuilds m_rooms first, so the loop below asks only about tables that passed the filter.
    initDesk(getFilter());
    if (!m_hideLock) return;
    // Only its details tell whether a table is locked. Those still unknown are asked for, and a locked one goes as
    // soon as they come.
    for (const Proto::tRoomBase& room : m_rooms) {
        if (!clientState().roomList.GetRoomInfo(room.roomID)) {
            clientState().roomList.OnRequestRoomDetailDataList(room.roomID, enumGameRoomType::SelfCreated);
        }
    }
}

// Lets the details event rebuild the strip only if a table on show has turned out to be locked. A
// rebuild for every answer would keep sending the player back to the first page.
bool LocalCompareScene::showsLockedRoom(Proto::RoomID roomId) const {
    const auto room = std::ranges::find_if(m_rooms, [roomId](const auto& shown) { return shown.roomID == roomId; });
    return room != m_rooms.end() && isLocked(*room);
}

void LocalCompareScene::onHideFullDesk() {
    m_hideFull = !m_hideFull;
    showFilterLooks();
    initDesk(getFilter());
}

void LocalCompareScene::showFilterLooks() {
    m_hideLockLight->setVisible(m_hideLock);
    m_hideLockGray->setVisible(!m_hideLock);
    // The "unlock" pair of pictures stands for the filter on full tables, not for one on unlocked
    // tables.
    m_hideUnlockLight->setVisible(m_hideFull);
    m_hideUnlockGray->setVisible(!m_hideFull);
}

void LocalCompareScene::onClickHead() {
    const Proto::tRoomBase* room = focusedRoom();
    const stRoomInfo* info = room ? clientState().roomList.GetRoomInfo(room->roomID) : nullptr;
    if (!info) return;
    CVornGenerate& platform = *CVornGenerate::sharedVornGenerate();
    if (platform.IsMySelf(info->ownerAccount)) return routes().account.openOwnProfile();
    // Remembered before the request, so that a later UserDataArrived can open the profile if the
    // data is not at hand now.
    m_awaitedOwner = info->ownerAccount;
    if (platform.onRequestUserData(*m_awaitedOwner)) openOwnerProfile();
}

void LocalCompareScene::openOwnerProfile() {
    const std::string owner = std::move(*m_awaitedOwner);
    // Moving the string out leaves the optional engaged, so it has to be reset or the next user
    // data would be checked against a leftover value.
    m_awaitedOwner.reset();
    routes().account.openProfile(owner);
}

// Takes the first table with a free place that is open or the player's own; if there is none,
// nothing happens. If the first table is full, the second locked and the third unknown, it asks
// about the third and later runs through the list again from the start.
void LocalCompareScene::onFastStart() {
    m_fastStartWaits.reset();
    for (const Proto::tRoomBase& room : m_rooms) {
        if (isFull(room)) continue;
        const stRoomInfo* info = clientState().roomList.GetRoomInfo(room.roomID);
        if (!info) {
            // Whether the table is open is in its details; the start goes on when they come.
            m_fastStartWaits = +room.roomID;
            return clientState().roomList.OnRequestRoomDetailDataList(room.roomID, enumGameRoomType::SelfCreated);
        }
        if (info->isOpen || isOwnTable(*info)) return enterRoom(room.roomID);
    }
}

// The table's details must be known already, since the pointer is read unchecked; onFastStart()
// makes sure of that.
void LocalCompareScene::enterRoom(Proto::RoomID roomId) {
    const stRoomInfo info = *clientState().roomList.GetRoomInfo(roomId);
    LoadingLayer::s_eJoinGameType = JoinGameType::MainMenu;
    if (!OnlineEventManager::onRequestEnterRoom(info.address, info.port, roomId, enumGameRoomType::SelfCreated)) return;
    // Set only after the request has gone through, so a failed one leaves no seat pending.
    clientState().getGameData()->pendingSeatID = kFastStartSeat;
}

void LocalCompareScene::onEdit() {
    // The bar is offered, but what is typed in it leads nowhere.
    engine::runningScene()->addChild(TalkLayer::create([](MyEditBox&) {}));
}

void LocalCompareScene::onBack() {
    // Replaces the Hall state that entered() set.
    CGameState::shareGameState()->set(enumGameState::Lobby);
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
}

void LocalCompareScene::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::RoomListLoaded:
            // A new list shows every table, whatever the filter boxes show.
            if (data.number<enumGameRoomType>() == enumGameRoomType::SelfCreated) initDesk(kAll);
            break;
        case Event::RoomDetailsLoaded:
            if (data.number<Proto::RoomID>() == m_focusedRoomId) setHouseOwnerData(true);
            // The search starts afresh, as the table waited for may turn out to be locked. An
            // empty optional equals no id, so other details do not set it off.
            if (m_fastStartWaits == data.number<Proto::RoomID>()) onFastStart();
            if (m_hideLock && showsLockedRoom(data.number<Proto::RoomID>())) initDesk(getFilter());
            break;
        case Event::UserDataArrived:
            setHouseOwnerData(false);
            // The event is not matched to a user here, so the awaited owner is looked up to see
            // whether his data is there yet.
            if (m_awaitedOwner && CVornGenerate::sharedVornGenerate()->GetVornUserData(*m_awaitedOwner)) {
                openOwnerProfile();
            }
            break;
        default: break;
    }
}
