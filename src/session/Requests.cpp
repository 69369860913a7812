/*
 * Builds and sends small requests, mostly on the login connection, without reporting to the caller
 * whether they went out. quickStart() and takeRoomOrder() share one flag, which ties a later room
 * order to the request that asked for it.
 */
#include "session/Requests.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/text/Localization.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Props.h"
#include "proto/Rewards.h"
#include "proto/RoomEntry.h"
#include "proto/RoomList.h"
#include "proto/Social.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "ui/dialogs/ProgressHUD.h"

namespace requests {
namespace {

bool g_roomOrderAwaited = false;

}  // namespace

void ReqRoomUsersNum() {
    SendLoginServerData(Proto::stOnlineCountsC());
}

void onRequestSendChat(std::string_view text, std::string_view receiverPlatformId) {
    const auto& role = clientState().role();
    Proto::stPrivateChat chat;
    chat.charID = role.charID;
    chat.account = role.account;
    chat.nickName = role.roleName;
    chat.receiver = receiverPlatformId;
    // The text may take only the room that the fixed part of the packet leaves, which keeps the
    // whole within kMaxPayloadSize.
    SendLoginServerData(Proto::packText(chat, Proto::fitText(text, kMaxPayloadSize - sizeof chat)));
}

void onRequestReadBBS(int noticeId) {
    Proto::stReadBBSC request;
    request.noticeID = noticeId;
    SendLoginServerData(request);
}

void onBuyJueri(int diamondCardIndex) {
    Proto::stBuyDiamondCardC request;
    request.cardIndex = static_cast<std::uint8_t>(diamondCardIndex);
    SendLoginServerData(request);
}

void onFinishGuide() {
    SendLoginServerData(Proto::stFinishGuideC());
}

void requstBrokePanel() {
    if (isRoomServerConnected() && currentScene() == SceneType::Table) {
        SendRoomServerData(Proto::stTableReliefC());
    } else {
        SendLoginServerData(Proto::stReliefC());
    }
    // Counted when asked for, without waiting for the server's answer.
    --clientState().reliefLeft;
}

void onPay() {
    routes().shop.open(engine::runningScene(), true, "BrokenPay", 0, false);
    requstBrokePanel();
}

void quickStart() {
    SendLoginServerData(Proto::stQuickStartC());
    g_roomOrderAwaited = true;
    // The callback withdraws the flag, so that takeRoomOrder() turns down an order that comes
    // after the indicator has given up.
    ProgressHUD::show(Localization::localizationString("login_joining"), [] { g_roomOrderAwaited = false; });
}

bool takeRoomOrder() {
    // Reads and clears in one step: a second order after the same quick start gets false.
    return std::exchange(g_roomOrderAwaited, false);
}

}  // namespace requests
