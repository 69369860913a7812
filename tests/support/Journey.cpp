#include "support/Journey.h"

#include "common/config/Settings.h"
#include "net/ServerLinks.h"
#include "platform/CGameState.h"
#include "session/Requests.h"
#include "state/DataManager.h"
#include "support/LogSecrets.h"
#include "support/LogWatch.h"
#include "support/TestWorld.h"

namespace {

constexpr double kLongestHandSeconds = 300;
/// For the answers and downloads that follow the role data.
constexpr double kSettlingSeconds = 0.5;

enumGameState gameState() {
    return CGameState::shareGameState()->get();
}

}  // namespace

Journey::Journey(float width, std::uint32_t seed)
    : game({.size = {width, kHeight}, .headless = true, .drive = true}),
      servers(game.startServers(TestWorld::buildFolder() + "/site", seed)) {
    // The announcement board would cover the main menu; a test that wants it switches this back on.
    servers.login().pushesNoticesAtLogin = false;
    servers.login().pushesSignInAtLogin = false;
}

void Journey::TearDown() {
    std::vector<std::string> all = secrets;
    for (std::string& secret : LogSecrets::settingsSecrets()) all.push_back(std::move(secret));
    std::vector<std::string> passwords = driver.typedSecrets();
    for (std::string& password : LogSecrets::roomPasswords(servers.rooms())) passwords.push_back(std::move(password));
    // What a self-built table is locked with when the player types no password of his own.
    passwords.push_back(Settings::shared()->fallbackRoomPassword);
    // A session key lets whoever holds it into the room server as the player.
    for (const std::uint32_t key : servers.sessionKeys()) passwords.push_back(std::to_string(key));
    std::string log;
    for (const std::string& line : LogWatch::lines()) log += line + '\n';
    LogSecrets::expectNoneIn(log, all, passwords);
}

void Journey::launch() {
    if (!std::exchange(m_isLaunched, true)) game.launch();
}

void Journey::logIn() {
    launch();
    waitFor("the login scene", [this] { return driver.find("m_appVersion"); });
    if (gameState() == enumGameState::Idle) driver.tap("_SeverLoginNone");
    waitFor("the role data", [] { return gameState() == enumGameState::Lobby; });
    driver.step(kSettlingSeconds);
}

void Journey::sitDown() {
    if (!servers.login().isAdmitted()) logIn();
    requests::quickStart();
    waitFor("a seat", [] { return clientState().getSelfSeat() != 0; });
}

void Journey::sitDown(standin::TableSetup setup) {
    servers.room().prepare(std::move(setup));
    sitDown();
}

void Journey::waitFor(std::string_view what, const std::function<bool()>& condition, double gameSeconds) {
    if (driver.stepUntil(condition, gameSeconds)) return;
    throw Driver::Error(
        fmt::format("waited {} s for {}; the screen shows: {}", gameSeconds, what, fmt::join(driver.texts(), " | ")));
}

void Journey::waitForText(std::string_view text, double gameSeconds) {
    waitFor(
        text, [&] { return driver.hasText(text); }, gameSeconds);
}

void Journey::waitForOwnTurn() {
    // An action that has just been taken leaves in one frame and reaches the server before the next.
    driver.step();
    driver.step();
    const auto isOwnTurn = [this] {
        return table().isPlayersTurn() && clientState().getActiveSeat() == table().playerSeat();
    };
    waitFor("the player's turn", isOwnTurn, kLongestHandSeconds);
}

void Journey::waitForSettlement() {
    const int settled = table().handsSettled();
    waitFor(
        "a settlement", [&] { return table().handsSettled() > settled; }, kLongestHandSeconds);
}

standin::Table& Journey::table() {
    if (!servers.table()) throw Driver::Error("the player is in no room");
    return *servers.table();
}
