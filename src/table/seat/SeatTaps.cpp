/*
 * Decides what a tap on a seat does, from the state of the client and the table's open panels at
 * that moment. It keeps no state of its own. A tap to sit ends in a refusal, the shop offer, a
 * request to the room server or the buy-in dialog.
 */
#include "table/seat/SeatTaps.h"

#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengMiddleward.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "table/shared/DeskEffects.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace seatTaps {
namespace {

void offerShop() {
    // The running scene is looked up when the button is pressed, not when the dialog opens.
    const auto onGoPay = [](auto) { routes().shop.open(engine::runningScene(), true, "PlayerStatusNode", 0, false); };
    const auto dialog = TwoBtnDialog::create(deskEffects::tableLayer(), {}, onGoPay);
    dialog->setDesc("所带金币不足！");
    dialog->setLeftBtnTitle("取消");
    dialog->setRightBtnTitle("充值");
}

void sendSit(int seat, Chips buyIn) {
    Proto::stSitC sit;
    // The message carries the seat in one byte.
    sit.seatID = static_cast<std::uint8_t>(seat);
    sit.buyIn = buyIn;
    sit.autoTopUp = clientState().autoTopUp;
    SendRoomServerData(sit);
}

}  // namespace

// The request to the server takes the seat, the buy-in dialog the display position. False covers
// both a refusal and a request already sent.
bool onSit(int position, int seat) {
    const Proto::stRoomInfo& room = clientState().roomInfo();
    if (routes().table.isNoticeListOpen()) return false;
    if (Proto::isTournament(room.roomType)) {
        MyToast::sendeToast("比赛时不能坐下");
        return false;
    }
    if (routes().table.isRaisePanelOpen()) return false;

    const TableDataManager* tables = TableDataManager::getIntance();
    const bool isFixedBuyIn = tables->isAllinTable(room.roomID) || tables->isPreChipTable(room.roomID);
    // A fixed buy-in is the table's maximum, so the player must own all of it. With 500 chips at a
    // table of 200 to 1000, the dialog opens on an ordinary table, but a fixed one leads to the
    // shop.
    if (clientState().role().chips < (isFixedBuyIn ? +room.maxChip : +room.minChip)) {
        offerShop();
        return false;
    }
    isFixedBuyIn ? sendSit(seat, room.maxChip) : routes().table.showBuyIn(position);
    // Counted once the request is sent or the dialog opens, before the server has answered.
    if (room.roomType == Proto::ServerRoomType::Master) CUmengMiddleward::onEvent("MasterSitDown");
    return !isFixedBuyIn;
}

void onInvite() {
    if (routes().table.isNoticeListOpen() || routes().table.isRaisePanelOpen()) return;
    if (CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->ownExtra != 0) return;
    if (Proto::isPasswordRoom(clientState().roomInfo().roomID)) MyToast::sendeToast("密码房中不能邀请好友！");
}

void onClickHead(int seat) {
    // An open menu also blocks this tap, though it does not block sitting down.
    if (routes().table.isNoticeListOpen() || routes().table.isRaisePanelOpen() || routes().table.isMenuOpen()) return;
    const PlayerData* player = clientState().getPlayer(seat);
    // A seat without a player has no profile to show.
    if (!player) return;
    if (seat == clientState().getSelfSeat()) return routes().account.openOwnProfile();
    routes().account.openSeatProfile(player->platformID, player->charID, player->nickName);
}

}  // namespace seatTaps
