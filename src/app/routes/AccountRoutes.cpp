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
#include "account/start/GameMaintenance.h"
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"

namespace {

void fillDialogRoutes() {
    auto& account = routes().account;
    account.openOwnProfile = [] { CMainUserInfoLayer::ShowMainUserInfoLayer(nullptr); };
    account.openHelp = [] { HelpLayer::showHelpLayer(nullptr); };
    account.openAbout = [] { AboutLayer::show(nullptr); };
    account.openCustomerService = [] { Customer::show(nullptr); };
    account.openNameChange = [] { WinModifyName::show(nullptr); };
    account.openPasswordChange = [] { WinModifyPwd::show(nullptr); };
    account.openRedeemCode = [] { SetLayer2::show(nullptr); };
    account.openPhoneBinding = [](engine::Node* parent) -> engine::Node* {
        const auto panel = BindingLayer::create();
        panel->open(parent);
        return panel;
    };
}

}  // namespace

void fillAccountRoutes() {
    routes().account.showMaintenance = GameMaintenance::hasRequest;
    routes().account.mainMenu = [] { return MainMenuLayer::s_pMainMenuLayer.get(); };
    routes().account.showLevelUp = [](std::uint32_t exp, int levelIndex, std::int32_t chips) {
        UpgradeLayer::showUpgradeLayer(nullptr, exp, levelIndex, chips);
    };
    fillDialogRoutes();
    ScreenTable::shared().add("CFeedbackLayer", [] { CFeedbackLayer::showFeedbackLayer(nullptr); });
}
