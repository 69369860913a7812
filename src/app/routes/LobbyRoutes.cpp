/*
 * Connects the lobby routes to the hall, room creation and room list screens. The hall's selected
 * room type is a static that one route writes and the room list's opener reads, so the list
 * follows the last selection. Screens without a route are registered by name in the screen table.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "lobby/create/CreateRoomDialog.h"
#include "lobby/list/ListTableLayer.h"
#include "lobby/nearby/LocalCompareScene.h"
#include "lobby/password/CreatePwdRoomLayer.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

void fillLobbyRoutes() {
    routes().lobby.clearGameHallPlayData = CGameHallPlayLayer::clearGameHallPlayData;
    routes().lobby.selectHallRoomType = [](enumGameRoomType type) { CGameHallPlayLayer::s_eCurGameRoomType = type; };
    routes().lobby.setCreatedRoomId = CreateRoomDialog::setRoomId;
    routes().lobby.showCreatePasswordRoom = [](engine::Node* parent) {
        const auto dialog = CreatePwdRoomLayer::createPwdRoom();
        // createPwdRoom may give null; the player then sees a toast that the room could not be
        // created.
        dialog ? dialog->open(parent) : MyToast::sendeToast("房间创建失败！");
    };
    ScreenTable::shared().add("LocalCompareScene", LocalCompareScene::show);
    ScreenTable::shared().add("CreateRoomDialog", [] { CreateRoomDialog::create()->open(); });
    // The rooms of the hall's room type, as far as they have come.
    ScreenTable::shared().add("ListTableLayer", [] {
        // Before a room type has been selected the static is None, and the list then shows the
        // Junior rooms.
        const enumGameRoomType type = CGameHallPlayLayer::s_eCurGameRoomType == enumGameRoomType::None
                                          ? enumGameRoomType::Junior
                                          : CGameHallPlayLayer::s_eCurGameRoomType;
        std::vector<Proto::tRoomBase> rooms;
        // Copies the rooms out of the map without their ids, as the list takes a plain vector.
        for (const auto& [id, room] : clientState().roomList.GetRoomBaseData(type)) rooms.push_back(room);
        const auto list = ListTableLayer::create();
        engine::runningScene()->addChild(list);
        list->resetRoomData(type, rooms);
    });
}
