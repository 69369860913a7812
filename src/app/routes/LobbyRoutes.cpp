#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "lobby/CreateRoomDialog.h"
#include "lobby/console/CGameHallPlayLayer.h"

void fillLobbyRoutes() {
    routes().lobby.clearGameHallPlayData = CGameHallPlayLayer::clearGameHallPlayData;
    routes().lobby.selectHallRoomType = [](enumGameRoomType type) { CGameHallPlayLayer::s_eCurGameRoomType = type; };
    routes().lobby.setCreatedRoomId = CreateRoomDialog::setRoomId;
}
