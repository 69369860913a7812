#include "support/RunningGame.h"

#include "common/SceneManager.h"
#include "net/ServerLinks.h"
#include "session/OnlineEventManager.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

namespace {

SceneType sceneOf(RunningGame::Place place) {
    constexpr std::array kScenes{SceneType::MainMenu, SceneType::MainHall, SceneType::Table};
    return kScenes.at(static_cast<std::size_t>(place));
}

}  // namespace

bool RunningGame::isAt(Place place) const {
    return currentScene() == sceneOf(place) && isLoginServerConnected();
}

void RunningGame::startOverAt(Place place) {
    if (currentScene() != SceneType::None) {
        QxDialog::hide();
        ProgressHUD::hide();
        OnlineEventManager::onLogOut(true);
        driver.step(1);
        servers.room().clearTable();
    }
    servers.player().chips = 100'000'000;
    logIn();
    if (place == Place::Table) return sitAtFullTable();
    SceneManager::sharedSceneManager()->changeScene(sceneOf(place));
    driver.step(1);
}

void RunningGame::sitAtFullTable() {
    standin::TableSetup setup{.capacity = 9, .playerSeat = 1, .playerStack = 10'000'000};
    for (int seat = 2; seat <= setup.capacity; ++seat) {
        setup.opponents.push_back({.seat = static_cast<standin::SeatID>(seat), .stack = 10'000'000});
    }
    sitDown(std::move(setup));
    waitFor("the table", [] { return currentScene() == SceneType::Table; });
    waitForOwnTurn();
}
