/*
 * Builds scenes through the app.createScene route, hands them to the director and keeps the
 * current and previous types in step. Switching goes through replaceScene, which takes its
 * bookkeeping back when no scene is returned; pushing leaves that bookkeeping alone. Named timers
 * run beside this: a delayed jump to the main menu, a delayed active flag, and a login watchdog
 * that two events start and stop.
 */
#include "common/SceneManager.h"

#include "common/Routes.h"
#include "common/config/SaveDataManger.h"
#include "common/device/Application.h"
#include "common/events/EventManager.h"
#include "common/sound/Sounds.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

// The names are keys within one m_timers, so they must differ: cancelling one wait would otherwise
// stop another.
constexpr std::string_view kMainSceneDelay = "main scene";
constexpr std::string_view kActiveDelay = "active";
constexpr std::string_view kLoginWatchdog = "login watchdog";
constexpr float kDelaySeconds = 1;
constexpr float kLoginWaitSeconds = 10;
constexpr int kSilenceTimeOutReason = 2;

}  // namespace

SceneManager* SceneManager::sharedSceneManager() {
    static auto* instance = new SceneManager;
    return instance;
}

SceneManager::SceneManager() {
    EventManager::sharedEventManager()->addObserver(this);
    m_timers.everyFrame("time", [](float seconds) { Utilities::s_fUtilitiesTime += seconds; });
    SaveDataManger::sharedSaveDataManger()->loadInformation();
}

engine::Ref<engine::Scene> SceneManager::createScene(SceneType type) {
    engine::TextureCache::shared().dropUnused();
    auto scene = routes().app.createScene(type);
    if (!scene) engine::log::warning("there is no scene of type {}", static_cast<int>(type));
    return scene;
}

bool SceneManager::changeScene(SceneType type) {
    return type == m_eCurScene || replaceScene(type);
}

void SceneManager::reloadScene() {
    replaceScene(m_eCurScene);
}

void SceneManager::startWithScene(SceneType type) {
    // replaceScene makes the outgoing type the previous one; this puts the older value back. The
    // new scene still sees the shifted value while it is being built.
    const SceneType previous = m_ePreScene;
    replaceScene(type);
    m_ePreScene = previous;
}

bool SceneManager::replaceScene(SceneType type) {
    // A scene asks for both types while it is being built.
    const SceneType beforePrevious = std::exchange(m_ePreScene, std::exchange(m_eCurScene, type));
    const auto scene = createScene(type);
    if (!scene) {
        // Going from Login to MainMenu with Splash before it, the fields change from (Login,
        // Splash) to (MainMenu, Login); a failure puts Login and Splash back.
        m_eCurScene = std::exchange(m_ePreScene, beforePrevious);
        return false;
    }
    // A pending jump to the main menu would otherwise replace this scene within a second. A failed
    // change returns earlier and leaves the jump pending.
    cancelDelayChangeMainScene();
    engine::Director::shared().replaceScene(scene);
    playBackMusic();
    return true;
}

void SceneManager::pushToScene(SceneType type) {
    // Neither type field changes, so currentScene() goes on naming the scene beneath.
    if (const auto scene = createScene(type)) engine::Director::shared().pushScene(scene);
}

void SceneManager::playBackMusic() const {
    switch (m_eCurScene) {
        case SceneType::Splash:
            SaveDataManger::sharedSaveDataManger()->setSplashBackGroundSoundVolume();
            return Utilities::PlayBackGroundSound(enumBackGroundSound::Splash, false);
        case SceneType::Login: return Utilities::PlayBackGroundSound(enumBackGroundSound::Lobby, true);
        case SceneType::Table: return Utilities::PlayBackGroundSound(enumBackGroundSound::Table, true);
        // The other types start nothing, so music from the scene before is left as it is.
        default: break;
    }
}

void SceneManager::onDelayChangeMainScene() {
    m_timers.after(kMainSceneDelay, kDelaySeconds, [this] {
        changeScene(SceneType::MainMenu);
        // Runs even when the main menu was already current; a cancelled wait never gets here.
        routes().ui.hideWaitIndicator();
    });
}

void SceneManager::cancelDelayChangeMainScene() {
    m_timers.cancel(kMainSceneDelay);
}

void SceneManager::onDelayChangeApplicationActive(bool on) {
    m_timers.cancel(kActiveDelay);
    if (on) m_timers.after(kActiveDelay, kDelaySeconds, [] { Utilities::s_bApplicationActive = true; });
}

void SceneManager::stopLoginWatchdog() {
    m_timers.cancel(kLoginWatchdog);
}

void SceneManager::onEventDone(Event id, const EventData&) {
    if (id == Event::RoleDataAwaited) {
        m_timers.after(kLoginWatchdog, kLoginWaitSeconds,
                       [] { routes().session.onSocketError(kSilenceTimeOutReason); });
    } else if (id == Event::RoleDataArrived) {
        stopLoginWatchdog();
    }
}

void Utilities::onChangeApplicationActive(bool active) {
    SceneManager::sharedSceneManager()->onDelayChangeApplicationActive(active);
}
