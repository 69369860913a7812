#include "support/Journey.h"

#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/events/EventManager.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "state/props/PropManager.h"
#include "support/TestWorld.h"

namespace {

constexpr double kLongestHandSeconds = 300;
/// For the answers and downloads that follow the role data.
constexpr double kSettlingSeconds = 0.5;

/// Does the login scene's share of the chain in a game that has no such scene.
class LoginWithoutScreen : public EventObserver {
public:
    LoginWithoutScreen() {
        EventManager::sharedEventManager()->addObserver(this);
        engine::Director::shared().replaceScene(engine::make<engine::Scene>());
        clientState().onRequestVipConfig();
    }

    void onEventDone(Event id, const EventData& data) override {
        ChannelManager* channel = ChannelManager::getIntance();
        if (id == Event::PlatformLoginSucceeded) channel->onRequestSendHttpLoginPlatformLogin("");
        if (id != Event::HttpLoginSucceeded) return;
        const auto& login = *data.as<HttpLoginRecord>();
        CCommandHandle::sharedCommondHandle()->onRequestLogin(login.address, login.port, login.vornid, login.nickname);
        PropManager::getIntance()->requestConfig();
        channel->requestConfig();
        channel->onLoginSuccess();
    }
};

enumGameState gameState() {
    return CGameState::shareGameState()->get();
}

}  // namespace

Journey::Journey(float width, std::uint32_t seed)
    : game({.size = {width, kHeight}, .headless = true, .drive = true}),
      servers(game.startServers(TestWorld::buildFolder() + "/site", seed)) {}

void Journey::launch() {
    if (!std::exchange(m_isLaunched, true)) game.launch();
}

void Journey::logIn() {
    launch();
    std::optional<LoginWithoutScreen> withoutScreen;
    if (currentScene() == SceneType::None) {
        withoutScreen.emplace();
    } else {
        waitFor("the login scene", [] { return currentScene() == SceneType::Login; });
    }
    driver.step();
    if (gameState() == enumGameState::Idle) ChannelManager::getIntance()->login();
    waitFor("the role data", [] { return gameState() == enumGameState::Lobby; });
    driver.step(kSettlingSeconds);
}

void Journey::sitDown() {
    if (!servers.login().isAdmitted()) logIn();
    SendLoginServerData(Proto::stQuickStartC());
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
