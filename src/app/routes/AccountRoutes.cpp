/*
 * Connects the account routes to the profile, dialog and start screens. Callers name a player by
 * platform id; the routes look the user up and decide what happens when nobody is found. Most
 * dialogs are opened with a null parent, while the photo viewer and the phone binding take the
 * caller's node. Two screens without a route are registered by name in the screen table instead.
 */
#include "account/UpgradeLayer.h"
#include "account/dialogs/AboutLayer.h"
#include "account/dialogs/BindingLayer.h"
#include "account/dialogs/CFeedbackLayer.h"
#include "account/dialogs/Customer.h"
#include "account/dialogs/HelpLayer.h"
#include "account/dialogs/SetLayer2.h"
#include "account/dialogs/WinModifyName.h"
#include "account/dialogs/WinModifyPwd.h"
#include "account/menu/MainMenuLayer.h"
#include "account/profile/CMainUserInfoLayer.h"
#include "account/profile/CPhotoViewer.h"
#include "account/profile/OthersInfoLayer.h"
#include "account/profile/WinRankLayer.h"
#include "account/start/GameMaintenance.h"
#include "account/start/LoginLayer.h"
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/vorn/CVornGenerate.h"

namespace {

// Null stands both for an empty id, which is not looked up at all, and for a user who is not
// found, so callers cannot tell the two apart from the result.
stVornUserData* platformUser(std::string_view id) {
    return id.empty() ? nullptr : CVornGenerate::sharedVornGenerate()->GetVornUserData(id);
}

void fillProfileRoutes() {
    auto& account = routes().account;
    account.openOwnProfile = [] { CMainUserInfoLayer::ShowMainUserInfoLayer(nullptr); };
    account.openProfile = [](std::string_view id) {
        // Without an id there is nobody to show, as for a seat that has just been left.
        if (id.empty()) return engine::log::info("no profile opened for a player without a platform id");
        const stVornUserData* user = platformUser(id);
        // An id that leads to nobody is unexpected and logged as a warning, whereas a missing id
        // is only worth an information line.
        if (!user) return engine::log::warning("no profile of the platform user {} is known", id);
        OthersInfoLayer::showOtherinfoLayer(nullptr, user, 0);
    };
    // Unlike openProfile, this opens the profile even when the platform user is null, since the
    // character id and the name of the seat are passed along with it.
    account.openSeatProfile = [](std::string_view id, std::uint32_t charId, std::string_view name) {
        OthersInfoLayer::showOtherinfoLayerAndName(nullptr, platformUser(id), charId, name, "");
    };
    account.openWinnerProfile = [](int charId) {
        WinRankLayer::showWinRankLayer(nullptr, nullptr, static_cast<std::uint32_t>(charId));
    };
    account.openPhotoViewer = [](engine::Node* parent, std::string_view id, int index) {
        const stVornUserData* user = platformUser(id);
        if (!user || !parent) return engine::log::warning("no photos of the platform user {} are known", id);
        // Keeps the index within the user's photos: with 3 photos, 5 becomes 2 and -1 becomes 0.
        // Without photos the last index would be -1, and std::clamp must not get an upper bound
        // below the lower one, so the bound is raised to 0.
        parent->addChild(
            CPhotoViewer::create(*user, std::clamp(index, 0, std::max(user->getPhotoImageCount() - 1, 0))));
    };
}

void fillDialogRoutes() {
    auto& account = routes().account;
    account.openHelp = [] { HelpLayer::showHelpLayer(nullptr); };
    account.openAbout = [] { AboutLayer::show(nullptr); };
    account.openCustomerService = [] { Customer::show(nullptr); };
    account.openNameChange = [] { WinModifyName::show(nullptr); };
    account.openPasswordChange = [] { WinModifyPwd::show(nullptr); };
    account.openRedeemCode = [] { SetLayer2::show(nullptr); };
    // The panel is opened on the parent and then returned as a plain node, so that the caller can
    // refer to it without knowing its class.
    account.openPhoneBinding = [](engine::Node* parent) -> engine::Node* {
        const auto panel = BindingLayer::create();
        panel->open(parent);
        return panel;
    };
}

}  // namespace

void fillAccountRoutes() {
    routes().account.showMaintenance = GameMaintenance::hasRequest;
    // The pointer is read at each call and not when the routes are filled, so the caller gets the
    // menu layer of that moment, or null if there is none.
    routes().account.mainMenu = [] { return MainMenuLayer::s_pMainMenuLayer.get(); };
    routes().account.showLevelUp = [](std::uint32_t exp, int levelIndex, std::int32_t chips) {
        UpgradeLayer::showUpgradeLayer(nullptr, exp, levelIndex, chips);
    };
    fillProfileRoutes();
    fillDialogRoutes();
    ScreenTable::shared().add("CFeedbackLayer", [] { CFeedbackLayer::showFeedbackLayer(nullptr); });
    // The scene is used without a test here because ScreenTable::open calls this only while one
    // runs.
    ScreenTable::shared().add("LoginLayer", [] { engine::runningScene()->addChild(engine::make<LoginLayer>()); });
}
