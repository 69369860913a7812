/*
 * Ends, resumes and enters sessions by driving the sockets, the command hub, the client state and
 * the scenes in a fixed order. Logging out and reconnecting both start with clearGameData() and
 * then part: one goes to the login scene, the other logs in again with the character id it saved.
 * Both ways into a room connect to the room server first, since the entry request travels on that
 * connection.
 */
#include "session/OnlineEventManager.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "net/SocketHandler.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CConnectSocket.h"
#include "state/DataManager.h"
#include "state/features/BBSDataManager.h"
#include "ui/dialogs/ProgressHUD.h"

namespace {

void sendEnterRoom(Proto::RoomID roomId, Proto::ServerRoomType type, std::uint32_t sessionKey) {
    Proto::stEnterRoomC request;
    request.visitor = OnlineEventManager::ownVisitor(sessionKey);
    request.roomID = roomId;
    request.roomType = type;
    SendRoomServerData(request);
}

void sendEnterPasswordRoom(Proto::RoomID roomId, enumGameRoomType type) {
    const auto& typed = clientState().roomPassword;
    Proto::stEnterPwdRoomC request;
    request.visitor = OnlineEventManager::ownVisitor(clientState().getSessionKey());
    request.roomID = roomId;
    request.roomType = static_cast<std::uint8_t>(type);
    // With nothing typed, the password from the settings goes out instead.
    request.password.fill(typed.empty() ? Settings::shared()->fallbackRoomPassword : typed);
    SendRoomServerData(request);
}

}  // namespace

void OnlineEventManager::clearGameData(bool all) {
    // The connections close before the held messages are dropped, so that messages of the old
    // session are not handled against the state cleared below.
    SocketHandler::sharedSocketHandler()->disAllSockets();
    CConnectSocket::shared()->dropHeldMessages();
    CCommandHandle::sharedCommondHandle()->dropTableMessages();
    // Left running, it would break into whatever the player does next.
    SceneManager::sharedSceneManager()->stopLoginWatchdog();
    clientState().reset(true);
    routes().table.stopTutorial();
    clientState().setPhoneNumber("");
    BBSDataManager::shareBBSDataManager()->clearDatas();
    if (all) CVornGenerate::sharedVornGenerate()->ClearAll();
    engine::log::debug("logout game, reset,clear all users...");
}

void OnlineEventManager::onLogOut(bool all) {
    clearGameData(all);
    // Unlike a reconnect, after which the sit-down sends the side bet again, a logout ends it; and what waited for the
    // main menu belongs to the session that ends, not to the next login.
    clientState().guessHand = {};
    CCommandHandle::sharedCommondHandle()->dropMainMenuMessages();
    SceneManager::sharedSceneManager()->changeScene(SceneType::Login);
}

void OnlineEventManager::onReConnect() {
    // Copied before clearGameData(), which resets the client state that the id is read from.
    const Proto::CharID charId = clientState().role().charID;
    clearGameData(false);
    // When the login request cannot be made there is no answer to wait for, so the player lands at
    // the login scene instead of behind the wait indicator.
    if (!CCommandHandle::sharedCommondHandle()->onRequestReLogin(charId, enumGameState::ReLogin)) {
        SceneManager::sharedSceneManager()->changeScene(SceneType::Login);
        return;
    }
    postEvent(Event::RoleDataAwaited);
    ProgressHUD::show(Localization::localizationString("login_pleaseWait"));
}

bool OnlineEventManager::onRequestEnterRoom(const std::string& host, int port, Proto::RoomID roomId,
                                            enumGameRoomType type) {
    // An empty host fails before any connection is tried. On either failure the scene and the
    // pending seat stay as they were.
    if (host.empty() || !CCommandHandle::sharedCommondHandle()->ConnectRoomServer(host, port)) return false;
    ProgressHUD::hide();
    if (Proto::isPasswordRoom(roomId)) {
        sendEnterPasswordRoom(roomId, type);
    } else {
        // The room id outranks the caller's type here: an upper-middle room is requested as such
        // even if it was listed as something else. The analytics call below still gets the type as
        // passed in.
        const auto listedType = Proto::isUpperMiddleRoom(roomId) ? enumGameRoomType::UpperMiddle : type;
        sendEnterRoom(roomId, CRoomListData::GetServerRoomType(listedType), clientState().getSessionKey());
    }
    clientState().getGameData()->pendingSeatID = 0;

    SceneManager::sharedSceneManager()->cancelDelayChangeMainScene();
    // A player who is already at a table stays in that scene; elsewhere the loading scene takes
    // over.
    if (currentScene() != SceneType::Table) showLoadingSceneToJoin();
    CUmengGenerate::sharedUmengGenerate()->onEventRequestJoinGame(static_cast<int>(type));
    postEvent(Event::PlayModeChanged);
    return true;
}

bool OnlineEventManager::enterAssignedRoom(const std::string& host, int port, Proto::RoomID roomId,
                                           Proto::ServerRoomType type, std::uint32_t sessionKey) {
    if (!CCommandHandle::sharedCommondHandle()->ConnectRoomServer(host, port)) return false;
    routes().lobby.setCreatedRoomId(roomId);
    // Uses the key handed in with the assignment, not the one in the client state.
    sendEnterRoom(roomId, type, sessionKey);
    showLoadingSceneToJoin();
    return true;
}

Proto::tRoomVisitor OnlineEventManager::ownVisitor(std::uint32_t sessionKey) {
    const auto& role = clientState().role();
    Proto::tRoomVisitor visitor{.charID = role.charID, .sessionKey = sessionKey};
    visitor.account.fill(role.account.view());
    return visitor;
}

void OnlineEventManager::showLoadingSceneToJoin() {
    SceneManager::sharedSceneManager()->changeScene(SceneType::Loading);
    routes().table.join(0);
}
