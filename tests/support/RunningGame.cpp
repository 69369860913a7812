#include "support/RunningGame.h"

#include "common/SceneManager.h"
#include "net/ServerLinks.h"
#include "platform/CGameState.h"
#include "session/OnlineEventManager.h"
#include "table/TableExit.h"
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
        CGameState::shareGameState()->set(enumGameState::Idle);
        driver.step(1);
        servers.room().clearTable();
    }
    servers.player().chips = 100'000'000;
    logIn();
    goOnTo(place);
}

void RunningGame::goOnTo(Place place) {
    if (place == Place::Table) {
        if (!std::exchange(m_isTablePrepared, true)) prepareFullTable();
        sitDown();
        waitFor("the table", [] { return currentScene() == SceneType::Table; });
        return waitForOwnTurn();
    }
    if (currentScene() == SceneType::Table) {
        TableExit::leave();
        waitFor("the way back",
                [] { return currentScene() != SceneType::Table && currentScene() != SceneType::Loading; });
    }
    SceneManager::sharedSceneManager()->changeScene(sceneOf(place));
    driver.step(1);
}

void RunningGame::prepareFullTable() {
    constexpr standin::Chips kStack = 10'000'000;
    standin::TableSetup setup{.capacity = 9, .playerSeat = 1, .playerStack = kStack};
    for (int seat = 2; seat <= setup.capacity; ++seat) {
        setup.opponents.push_back({.seat = static_cast<standin::SeatID>(seat), .stack = kStack});
    }
    servers.room().prepare(std::move(setup));
}
