/*
 * Moves a whole running game from one place to another by the client's own buttons, requests and
 * scene changes. startOverAt ends the session, logs in again and leaves the rest to goOnTo, which
 * passes through the main menu on the way to a hall and through a cash table on the way to the
 * match. The moves wait until the client shows the new place, and a wait that runs out throws.
 * goOnTo and isAt judge arrival by the same two helpers, sceneOf and isOpen.
 */
#include "support/RunningGame.h"

#include "activity/slots/Game1.h"
#include "app/ScreenTable.h"
#include "club/hall/ClubMain.h"
#include "common/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/CGameState.h"
#include "proto/Tournament.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "table/TableExit.h"
#include "tournament/hall/GameSystemMain.h"
#include "tournament/notices/GameSystemMttStartNotice.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

namespace {

// Both kinds of table share a scene, as do the main menu and the slot machine, so callers ask
// isOpen as well.
SceneType sceneOf(RunningGame::Place place) {
    switch (place) {
        case RunningGame::Place::Hall: return SceneType::MainHall;
        case RunningGame::Place::CityHall: return SceneType::CityHall;
        case RunningGame::Place::TournamentHall: return SceneType::TournamentHall;
        case RunningGame::Place::ClubHall: return SceneType::ClubHall;
        case RunningGame::Place::Table:
        case RunningGame::Place::MatchTable: return SceneType::Table;
        case RunningGame::Place::MainMenu:
        case RunningGame::Place::SlotMachine: return SceneType::MainMenu;
    }
    return SceneType::None;
}

/// The button of the main menu that leads there.
std::string_view buttonTo(RunningGame::Place place) {
    // The default serves the hall. goOnTo reaches the main menu, the slot machine and the tables
    // without a button from here.
    switch (place) {
        case RunningGame::Place::TournamentHall: return "onSng";
        case RunningGame::Place::ClubHall: return "onClub";
        case RunningGame::Place::CityHall: return "onCity";
        default: return "onHall";
    }
}

bool isOpen(RunningGame::Place place) {
    switch (place) {
        case RunningGame::Place::TournamentHall: return GameSystemMain::INSTANCE != nullptr;
        case RunningGame::Place::ClubHall: return ClubMain::INSTANCE != nullptr;
        case RunningGame::Place::SlotMachine: return Game1::instance() != nullptr;
        case RunningGame::Place::Table: return clientState().roomInfo().roomType != Proto::ServerRoomType::MultiTable;
        case RunningGame::Place::MatchTable:
            return clientState().roomInfo().roomType == Proto::ServerRoomType::MultiTable &&
                   clientState().getSelfPlayer();
        default: return true;
    }
}

}  // namespace

bool RunningGame::isAt(Place place) const {
    return currentScene() == sceneOf(place) && isOpen(place) && isLoginServerConnected();
}

void RunningGame::startOverAt(Place place) {
    // Before the first launch there is no scene, and so no session to end.
    if (currentScene() != SceneType::None) {
        QxDialog::hide();
        ProgressHUD::hide();
        OnlineEventManager::onLogOut(true);
        // logIn taps the login button only in the Idle state, so a second login depends on this.
        CGameState::shareGameState()->set(enumGameState::Idle);
        driver.step(1);
        servers.room().clearTable();
    }
    // Ten times the stack at the prepared table, and set before the login so that the session
    // starts with it.
    servers.player().chips = 100'000'000;
    logIn();
    // A player's game draws every frame from the logo on, and those before his first play make the rasteriser's
    // drawing states ahead.
    while (!engine::Renderer::shared().makeStatesAhead(std::chrono::milliseconds(8))) engine::Director::shared().draw();
    goOnTo(place);
}

void RunningGame::goOnTo(Place place) {
    if (place == Place::MatchTable) return enterMatch();
    if (place == Place::Table) {
        // exchange() returns the old value, so the table is prepared on the first visit only, even
        // after startOverAt.
        if (!std::exchange(m_isTablePrepared, true)) prepareFullTable();
        sitDown();
        // sitDown returns once the client knows its seat, which does not yet tell that the scene
        // has changed.
        waitFor("the table", [] { return currentScene() == SceneType::Table; });
        return waitForOwnTurn();
    }
    // Holds for the match table as well. Loading lies between the scenes, so reaching it does not
    // end the wait.
    if (currentScene() == SceneType::Table) {
        TableExit::leave();
        waitFor("the way back",
                [] { return currentScene() != SceneType::Table && currentScene() != SceneType::Loading; });
    }
    // The main menu is entered anew even from itself, since the slot machine's window lies over
    // that same scene. For other places, being in the main menu is enough.
    if (place == Place::MainMenu || currentScene() != SceneType::MainMenu) {
        SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
        driver.step(1);
    }
    if (place == Place::MainMenu) return;
    if (place == Place::SlotMachine) {
        ScreenTable::shared().open("Game1");
    } else {
        driver.tap(buttonTo(place));
    }
    waitFor("the way there", [place] { return currentScene() == sceneOf(place) && isOpen(place); });
    driver.step(1);
}

void RunningGame::prepareFullTable() {
    constexpr standin::Chips kStack = 10'000'000;
    standin::TableSetup setup{.capacity = 9, .playerSeat = 1, .playerStack = kStack};
    // Seats 2 to 9, which makes eight opponents beside the player in seat 1.
    for (int seat = 2; seat <= setup.capacity; ++seat) {
        setup.opponents.push_back({.seat = static_cast<standin::SeatID>(seat), .stack = kStack});
    }
    servers.room().prepare(std::move(setup));
}

/// Signs up for the quick match, or for its next run once it has been played, and starts it while he sits at a cash
/// table, where its start notice takes him to the match's table.
void RunningGame::enterMatch() {
    constexpr std::uint32_t kQuickMatch = 5;
    standin::TournamentDesk& desk = servers.login().tournaments();
    // The desk must know this match, since the pointer is dereferenced at once.
    standin::MttPlan& match = *desk.findMtt(kQuickMatch);
    if (desk.hasStarted(kQuickMatch)) desk.reschedule(match, 3600);
    if (!clientState().isSignUpMtt(kQuickMatch)) {
        // What the client was told since may have made it forget the sign-up.
        if (desk.isSignedUp(kQuickMatch)) desk.withdrawMtt(kQuickMatch);
        Proto::stSignUpMttC request;
        request.matchID = kQuickMatch;
        // Sent as the client's own request, so that the client itself comes to know of the
        // sign-up, which the wait checks.
        SendLoginServerData(request);
        waitFor("the sign-up", [] { return clientState().isSignUpMtt(kQuickMatch); });
    }
    goOnTo(Place::Table);
    // A notice of an earlier start may still show, and its enter has gone.
    const GameSystemMttStartNotice* shown = GameSystemMttStartNotice::INTANCE.get();
    // `shown` must be read before this, or the new notice could be taken for the old one.
    desk.startMatch(match);
    waitFor("the start notice", [shown] {
        const GameSystemMttStartNotice* notice = GameSystemMttStartNotice::INTANCE.get();
        return notice && notice != shown;
    });
    driver.step(1);
    driver.tap("onEnter");
    // The cash table has the same scene, so only the room type and the player checked by isOpen
    // tell that the move is done.
    waitFor("the match table", [] { return isOpen(Place::MatchTable) && currentScene() == SceneType::Table; });
}
