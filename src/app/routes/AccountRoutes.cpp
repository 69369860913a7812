#include "account/UpgradeLayer.h"
#include "account/menu/MainMenuLayer.h"
#include "account/start/GameMaintenance.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"

void fillAccountRoutes() {
    routes().account.showMaintenance = GameMaintenance::hasRequest;
    routes().account.mainMenu = [] { return MainMenuLayer::s_pMainMenuLayer.get(); };
    routes().account.showLevelUp = [](std::uint32_t exp, int levelIndex, std::int32_t chips) {
        UpgradeLayer::showUpgradeLayer(nullptr, exp, levelIndex, chips);
    };
}
