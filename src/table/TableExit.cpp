/*
 * Each way out empties the client's table state, opens the loading scene and tells that scene
 * where to go next. A request to the room server, where there is one, goes out before the state is
 * reset.
 */
#include "table/TableExit.h"

#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "state/DataManager.h"
#include "table/loading/LoadingLayer.h"

namespace {

constexpr float kChangeTableSeconds = 1;

// The caller must still give the returned scene its destination.
LoadingLayer* emptyTableAndLoad() {
    clientState().reset(false);
    clientState().setSelfSeat(0);
    return LoadingLayer::open();
}

}  // namespace

void TableExit::leave() {
    SendRoomServerData(Proto::stUserLeave());
    goBack();
}

void TableExit::goBack() {
    emptyTableAndLoad()->SetQuitRoom(0);
}

void TableExit::changeTable() {
    SendRoomServerData(Proto::stChangeTableC());
    emptyTableAndLoad()->SetJoinRoom(kChangeTableSeconds);
    CUmengGenerate::sharedUmengGenerate()->onEventQuickChangeRoom();
}

void TableExit::goToTournamentHall() {
    LoadingLayer* loading = emptyTableAndLoad();
    loading->m_bReady = true;
    loading->SetJoinMatch();
}
