/*
 * Leads the player into a room by the different ways the server offers: an ordered room, a return
 * to an earlier one, a created room or a friend's room. Most of these end in a connection or an
 * enter request, after which OnEnterRoomCmd or OnEnterRoomFail settles the outcome. Both mark the
 * loading scene as ready, directly or while it is still shown, so that it does not wait any
 * longer. Room passwords, tournament IDs and the pending seat travel through the shared client
 * state.
 */
#include "session/handlers/RoomHandlers.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "proto/TableExtras.h"
#include "session/CCommandHandle.h"
#include "session/Notices.h"
#include "session/OnlineEventManager.h"
#include "session/Requests.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "ui/dialogs/ProgressHUD.h"

namespace handlers {
namespace {

using Proto::ServerRoomType;

/// Time to read why the room could not be entered.
constexpr float kFailureWaitSeconds = 1.5f;
/// The smallest buy-in of a room without rules of its own, in big blinds.
constexpr std::uint32_t kDefaultMinMultiple = 40;

void rememberTournament(const Proto::tRoomToReEnter& room) {
    // A matchID of 0 means that the room belongs to no tournament, and what is stored stays as it
    // is.
    if (room.matchID == 0) return;
    if (room.roomType == ServerRoomType::MultiTable) {
        clientState().currentMatchId = room.matchID;
        clientState().currentMatchUniqueId = room.matchUniqueID;
    } else if (room.roomType == ServerRoomType::SitAndGo) {
        Proto::stSngEnrolled enrolment;
        // For a sit-and-go, matchID packs two numbers: the low 16 bits are the sngID and the bits
        // above are the unique ID. For example, 196613 is 3 * 65536 + 5 and gives sngID 5 and
        // uniqueID 3.
        enrolment.sngID = room.matchID & 0xFFFF;
        enrolment.uniqueID = room.matchID >> 16;
        enrolment.roomID = room.roomID;
        clientState().setSngInfo(enrolment);
    }
}

void reEnter(const Proto::tRoomToReEnter& room, enumGameRoomType type) {
    OnlineEventManager::onRequestEnterRoom(room.address.str(), room.port, room.roomID, type);
    // Marks the moment of the re-entry. OnTableInfoCmd sets it back to 0 when the table snapshot
    // has been handled.
    CCommandHandle::sharedCommondHandle()->reSetReEnterRoomTime(System::getCurrTime());
    rememberTournament(room);
    routes().table.leaveToMainMenu();
}

/// Following takes twice the smallest buy-in.
bool canAffordToFollow(const Proto::stFollowFriendResult& friendly) {
    // May be null for a room without rules of its own; kDefaultMinMultiple then applies.
    const auto* rules = TableDataManager::getIntance()->getTableData(friendly.roomID);
    // Widened to 64 bits before multiplying, so that a large blind cannot overflow a 32-bit
    // product.
    const std::uint64_t smallestBuyIn =
        std::uint64_t(rules ? rules->minMulti : kDefaultMinMultiple) * friendly.bigBlind;
    // Halves the chips instead of doubling the buy-in. With a big blind of 100 and the default
    // multiple the buy-in is 4000, so 8000 chips suffice, while 7999 / 2 gives 3999 and fails.
    // std::cmp_greater_equal compares by value even if the signedness differs.
    return std::cmp_greater_equal(clientState().role().chips / 2, smallestBuyIn);
}

}  // namespace

void OnRequestRoomCmd(const Proto::stRoomOrder& order) {
    // The order counts only if a request is waiting for it, so a stray one cannot pull the player
    // into a room.
    if (!requests::takeRoomOrder()) {
        engine::log::warning("a room order that nothing waits for is not followed");
        return;
    }
    ProgressHUD::hide();
    // The login below needs this connection. If it fails, no login is sent and no loading scene is
    // shown.
    if (!CCommandHandle::sharedCommondHandle()->ConnectRoomServer(order.address.str(), order.port)) return;
    Proto::stRoomLoginC login;
    login.visitor = OnlineEventManager::ownVisitor(clientState().getSessionKey());
    SendRoomServerData(login);
    // sitDownAutomatically tries this seat first, so an invitation from an earlier room must not
    // carry over.
    clientState().getGameData()->pendingSeatID = 0;
    OnlineEventManager::showLoadingSceneToJoin();
}

void onNeedReEnterRoom(const Proto::stReEnterRoom& order) {
    // An ordinary room has its server type translated to the client's type, unlike a password
    // room.
    reEnter(order.room, CRoomListData::GetClientRoomType(order.room.roomType));
}

void onNeedEnterPwdRoom(const Proto::stReEnterPwdRoom& order) {
    // The password and its room ID are stored before reEnter makes the request to enter.
    clientState().roomPassword = order.password.str();
    clientState().passwordRoomId = order.room.roomID;
    // The request for a password room carries the type back as it came.
    reEnter(order.room, static_cast<enumGameRoomType>(order.room.roomType));
}

void OnCreateRoom(const Proto::stCreateRoomResult& room) {
    OnlineEventManager::enterAssignedRoom(room.address.str(), room.port, room.roomID, ServerRoomType::SelfCreated,
                                          room.sessionKey);
}

void OnFollowFriend(const Proto::stFollowFriendResult& answer) {
    // Room 0 means that the friend is in no room, and the online flag merely picks the
    // explanation. The checks that follow need a real room ID.
    if (answer.roomID == 0) {
        return showToast(answer.online ? "该玩家不在房间，不能跟随进入！" : "该玩家为离线状态，不能跟随进入！");
    }
    if (Proto::isPasswordRoom(answer.roomID)) return showToast("玩家在密码房内，无法跟随进入！");
    if (!canAffordToFollow(answer)) return showToast("金币不足，无法进入！");
    OnlineEventManager::onRequestEnterRoom(answer.address.str(), answer.port, answer.roomID,
                                           CRoomListData::GetClientRoomType(answer.roomType));
}

void onTasteCardS(const Proto::stTasteCardResult&) {
    routes().lobby.selectHallRoomType(enumGameRoomType::Master);
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainHall);
}

void onPwdRoomIp(const Proto::ListView<Proto::stPwdRoomAddress>& server) {
    CCommandHandle::sharedCommondHandle()->ConnectRoomServer(std::string(server.text()), server->port);
}

void OnEnterRoomCmd(const Proto::stRoomInfo& room) {
    auto& state = clientState();
    auto* analytics = CUmengGenerate::sharedUmengGenerate();
    state.SetRoomInfoData(room);
    state.reset(false);
    engine::log::debug("enter room cmd, reset,clear all users...");
    routes().table.markLoadingReady();

    // A local copy, because buying into the pool below changes the flag before it is stored.
    // Without a purchase the flag keeps the value from the message.
    BounsInfo jackpot{room.bonusAmount, room.bonusFlag};
    if (state.isBuyLuckPool(room.roomType)) {
        state.setBuyLuckyPool(true);
        analytics->onEventBuyLuckyPool();
        SendRoomServerData(Proto::stBuyLuckyPoolC());
        jackpot.flag = 1;
    }
    state.setBounsInfo(jackpot);
    analytics->onEventJoinGameSuccess(static_cast<int>(room.roomType), state.roomInfo().capacity, room.bigBlind);
    state.clearMastOpenCard();
}

void OnEnterRoomFail(const Proto::stEnterRoomFail& failure) {
    const auto& text =
        Localization::localizationString(failure.reason == failure.kRoomFull ? "roomFull" : "enterRoomFail");
    engine::log::debug("enter room fail {}", text);
    // The connection is closed before the table messages, the own seat and the active cards are
    // cleared, so that nothing of the refused room is left in them.
    RoomDisConnect();
    CCommandHandle::sharedCommondHandle()->dropTableMessages();
    clientState().setSelfSeat(0);
    clientState().getGameData()->clearActiveCards();
    // The loading scene is left and marked ready but kept up for 1.5 seconds, so the player can
    // read the reason. Elsewhere the toast alone is enough.
    if (routes().table.isLoading()) {
        routes().table.leave(0);
        routes().table.markLoadingReady();
        routes().table.prolongLoading(kFailureWaitSeconds);
    }
    showToast(text);
}

}  // namespace handlers
