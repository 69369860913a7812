#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "lobby/create/CreateRoomDialog.h"
#include "lobby/password/CreatePwdRoomLayer.h"
#include "ui/dialogs/MyToast.h"

void fillLobbyRoutes() {
    routes().lobby.clearGameHallPlayData = CGameHallPlayLayer::clearGameHallPlayData;
    routes().lobby.selectHallRoomType = [](enumGameRoomType type) { CGameHallPlayLayer::s_eCurGameRoomType = type; };
    routes().lobby.setCreatedRoomId = CreateRoomDialog::setRoomId;
    routes().lobby.showCreatePasswordRoom = [](engine::Node* parent) {
        const auto dialog = CreatePwdRoomLayer::createPwdRoom();
        dialog ? dialog->open(parent) : MyToast::sendeToast("房间创建失败！");
    };
    ScreenTable::shared().add("CreateRoomDialog", [] { CreateRoomDialog::create()->open(); });
}
