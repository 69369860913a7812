#include "app/RouteTable.h"

#include "account/UpgradeLayer.h"
#include "account/menu/MainMenuLayer.h"
#include "account/start/GameMaintenance.h"
#include "activity/relief/BrokeLayer.h"
#include "app/SceneTable.h"
#include "common/Routes.h"
#include "lobby/CreateRoomDialog.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "net/CHttpHandle.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CConnectSocket.h"
#include "session/OnlineEventManager.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "table/GamePlayLayer.h"
#include "table/actions/AddChipsButton.h"
#include "table/buyin/CCarryChipDialog.h"
#include "table/desk/DesktopLayer.h"
#include "table/loading/LoadingLayer.h"
#include "ui/base/Pictures.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"

namespace {

void fillLoadingRoutes() {
    static const auto& loading = LoadingLayer::s_pLoadingLayer;
    routes().table.join = [](float seconds) {
        if (loading) loading->SetJoinRoom(seconds);
    };
    routes().table.leave = [](float seconds) {
        if (loading) loading->SetQuitRoom(seconds);
    };
    routes().table.markLoadingReady = [] {
        if (loading) loading->m_bReady = true;
    };
    routes().table.prolongLoading = [](float seconds) {
        if (loading) loading->m_fExtraWait = seconds;
    };
    routes().table.isLoading = [] { return loading != nullptr; };
    routes().table.isJoining = [] { return LoadingLayer::isJoining() && !GamePlayLayer::s_bLoadGamePlayReady; };
    routes().table.leaveToMainMenu = [] { LoadingLayer::s_eJoinGameType = JoinGameType::MainMenu; };
}

}  // namespace

void fillRoutes() {
    routes().app.createScene = createSceneOfType;

    routes().account.showMaintenance = GameMaintenance::hasRequest;
    routes().account.mainMenu = [] { return MainMenuLayer::s_pMainMenuLayer.get(); };
    routes().account.showLevelUp = [](std::uint32_t exp, int levelIndex, std::int32_t chips) {
        UpgradeLayer::showUpgradeLayer(nullptr, exp, levelIndex, chips);
    };

    fillLoadingRoutes();
    routes().table.layer = [] { return GamePlayLayer::s_pGamePlayLayer.get(); };
    routes().table.keepDeskSheet = GamePlayLayer::keepDeskSheet;
    routes().table.isMenuOpen = GamePlayLayer::isMenuOpen;
    routes().table.isRaisePanelOpen = AddChipsButton::isOpen;
    routes().table.showBuyIn = [](int position) {
        CCarryChipDialog::showCarryChipLayer(GamePlayLayer::s_pGamePlayLayer, position);
    };
    routes().table.saveDeskScreenshot = [](const std::string& path) {
        if (DesktopLayer* desk = DesktopLayer::current()) Utilities::onScreenshot(desk, path);
    };
    routes().table.startBlindCountdown = [](std::uint32_t seconds) {
        if (DesktopLayer* desk = DesktopLayer::current()) desk->startIncBlind(static_cast<int>(seconds));
    };

    routes().lobby.clearGameHallPlayData = CGameHallPlayLayer::clearGameHallPlayData;
    routes().lobby.selectHallRoomType = [](enumGameRoomType type) { CGameHallPlayLayer::s_eCurGameRoomType = type; };
    routes().lobby.setCreatedRoomId = CreateRoomDialog::setRoomId;

    routes().activity.showBrokePanel = BrokeLayer::show;
    routes().activity.openBrokeRelief = BrokeLayer::show;

    routes().shop.open = [](engine::Node* parent, bool, std::string_view source, int tab, bool guide) {
        CShopLayer::showShopLayer(parent, source, static_cast<enumShopType>(tab), guide);
    };

    routes().session.logOut = OnlineEventManager::onLogOut;
    routes().session.onSocketError = [](int) { CConnectSocket::onSocketError(); };

    routes().platform.moveTaskToBack = [] { CVornGenerate::sharedVornGenerate()->onMoveTaskToBack(); };
    routes().platform.shake = [] { CVornGenerate::sharedVornGenerate()->onShake(); };
    routes().platform.reportsPresence = [] { return ChannelManager::getIntance()->getType() == ChannelType{}; };
    routes().platform.ownCity = [] { return CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->city; };

    routes().ui.showDownloadedPicture = onMaskedSpriteWithSprite;
    routes().ui.toast = MyToast::sendeToast;
    routes().ui.hideWaitIndicator = [] { ProgressHUD::hide(); };

    routes().net.requestAppConfig = [](const std::string& url) {
        CHttpHandle::shareHttpHandle()->sendGetData(url, HttpTag::kApp);
    };

    routes().state.ownCharId = [] { return static_cast<std::int32_t>(clientState().role().charID); };
}
