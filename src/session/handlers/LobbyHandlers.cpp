/*
 * Stores the room lists, password rooms, watcher counts and player count in the shared client
 * state, then announces them by events to whatever shows them. In each handler the state is
 * written before the event is posted, so a listener that reads the state finds the new data.
 */
#include "session/handlers/LobbyHandlers.h"

#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"

namespace handlers {

void OnLoadRoomBaseListData(const Proto::ListView<Proto::stRoomList>& list) {
    engine::log::debug("areaid = {},roomType = {}", list->areaID, static_cast<int>(list->roomType));
    postEvent(Event::RoomListLoaded, clientState().roomList.GenerateRoomBaseData(list));
}

void OnLoadRoomDetailListData(const Proto::ListView<Proto::stRoomDetail>& detail) {
    clientState().roomList.GenerateRoomDetailData(detail);
    // The unary plus passes the plain value instead of a reference to the field inside the
    // message.
    postEvent(Event::RoomDetailsLoaded, +detail->roomID);
}

void onGetPwdRoomList(const Proto::ListView<Proto::stPwdRoomList>& list) {
    clientState().roomList.setPwdRoomList(list);
    postEvent(Event::PasswordRoomListArrived);
}

void onRespRoomWatchNumListS(const Proto::ListView<Proto::stWatcherCounts>& counts) {
    // An empty message clears the counts of its type. Other messages add to what is already
    // stored, because the loop pushes entry by entry.
    if (counts->count == 0) clientState().clearRoomWatchByType(counts->roomType);
    for (const auto& count : counts) clientState().pushRoomWatchNum(counts->roomType, count);
    // The counts of the upper middle rooms follow, and complete the list that the two types share.
    if (counts->roomType != Proto::ServerRoomType::Middle) postEvent(Event::RoomWatcherCounts, &counts);
}

void onRoomUsersNum(const Proto::stOnlineCounts& counts) {
    clientState().setOnlineNum(counts);
    postEvent(Event::RoomDataChanged);
}

}  // namespace handlers
