#include "app/RouteTable.h"

#include "account/UpgradeLayer.h"
#include "account/menu/MainMenuLayer.h"
#include "account/start/GameMaintenance.h"
#include "app/SceneTable.h"
#include "common/Routes.h"
#include "net/CHttpHandle.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CConnectSocket.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "table/desk/DesktopLayer.h"
#include "ui/base/Pictures.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"

void fillRoutes() {
    routes().app.createScene = createSceneOfType;

    routes().account.showMaintenance = GameMaintenance::hasRequest;
    routes().account.mainMenu = [] { return MainMenuLayer::s_pMainMenuLayer.get(); };
    routes().account.showLevelUp = [](std::uint32_t exp, int levelIndex, std::int32_t chips) {
        UpgradeLayer::showUpgradeLayer(nullptr, exp, levelIndex, chips);
    };

    routes().table.saveDeskScreenshot = [](const std::string& path) {
        if (DesktopLayer* desk = DesktopLayer::current()) Utilities::onScreenshot(desk, path);
    };
    routes().table.startBlindCountdown = [](std::uint32_t seconds) {
        if (DesktopLayer* desk = DesktopLayer::current()) desk->startIncBlind(static_cast<int>(seconds));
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
