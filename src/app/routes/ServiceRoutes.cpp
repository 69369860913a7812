/*
 * Lets screens reach the scene table, session, platform, interface kit, network and player state
 * through routes, without including them. The lambdas fetch the shared objects at each call, so
 * filling the routes reads no state and sends nothing.
 */
#include "app/SceneTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "net/CHttpHandle.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CConnectSocket.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "ui/base/Pictures.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"

void fillServiceRoutes() {
    routes().app.createScene = createSceneOfType;

    routes().session.logOut = OnlineEventManager::onLogOut;
    // The route hands over an error code, but the handler takes none, so it is dropped here.
    routes().session.onSocketError = [](int) { CConnectSocket::onSocketError(); };

    routes().platform.moveTaskToBack = [] { CVornGenerate::sharedVornGenerate()->onMoveTaskToBack(); };
    routes().platform.shake = [] { CVornGenerate::sharedVornGenerate()->onShake(); };
    // True only while the channel's type equals the default value of ChannelType.
    routes().platform.reportsPresence = [] { return ChannelManager::getIntance()->getType() == ChannelType{}; };
    routes().platform.ownCity = [] { return CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->city; };

    routes().ui.showDownloadedPicture = onMaskedSpriteWithSprite;
    routes().ui.toast = MyToast::sendeToast;
    routes().ui.hideWaitIndicator = [] { ProgressHUD::hide(); };

    // The answer comes back under the kApp tag, which the web answer table posts as
    // AppConfigDownloaded.
    routes().net.requestAppConfig = [](const std::string& url) {
        CHttpHandle::shareHttpHandle()->sendGetData(url, HttpTag::kApp);
    };

    routes().state.ownCharId = [] { return static_cast<std::int32_t>(clientState().role().charID); };
}
