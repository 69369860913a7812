/*
 * Decides whether a player may go straight into a room, and sends the request to enter. admits()
 * ends in a password prompt, a message or true; enter() checks nothing itself, so callers ask
 * admits() first.
 */
#include "lobby/RoomEntry.h"

#include "common/SceneManager.h"
#include "engine/core/Log.h"
#include "lobby/RoomTerms.h"
#include "lobby/password/InputPwdLayer.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "table/loading/LoadingLayer.h"
#include "ui/dialogs/MyToast.h"

namespace RoomEntry {

namespace {

void noteJoinOrigin() {
    switch (currentScene()) {
        case SceneType::MainHall: LoadingLayer::s_eJoinGameType = JoinGameType::MainHall; break;
        case SceneType::CityHall: LoadingLayer::s_eJoinGameType = JoinGameType::CityHall; break;
        // Any other scene leaves the origin of the previous join in place.
        default: engine::log::warning("scene type error!!!!!!");
    }
}

}  // namespace

bool admits(const Proto::tRoomBase& room) {
    if (Proto::isPasswordRoom(room.roomID)) {
        InputPwdLayer::askToJoin(room.roomID);
        return false;
    }
    const Proto::Chips chips = clientState().role().chips;
    // Reaching either amount is enough, so the lower one decides: with a minimum of 4000 and 3000
    // on the side, 3500 chips are admitted.
    if (chips >= RoomTerms::carryOf(room).min || chips >= clientState().get_chipOnSide()) return true;
    MyToast::sendeToast("筹码不足，无法进入！");
    return false;
}

void enter(stRoomInfo server, Proto::RoomID roomId, enumGameRoomType type) {
    noteJoinOrigin();
    OnlineEventManager::onRequestEnterRoom(server.address, server.port, roomId, type);
}

}  // namespace RoomEntry
