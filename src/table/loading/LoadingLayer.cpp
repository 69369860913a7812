#include "table/loading/LoadingLayer.h"

#include <limits>

#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureUploads.h"
#include "net/ServerLinks.h"
#include "platform/CGameState.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CCommandHandle.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/effects/SnowEffect.h"

namespace {

constexpr float kJoinSeconds = 1.5f;
constexpr float kLeaveSeconds = 1;
constexpr float kTimeOutSeconds = 8;
constexpr float kKnobDegreesPerSecond = 900;

void goTo(SceneType scene, std::optional<enumGameState> state = {}) {
    SceneManager::sharedSceneManager()->changeScene(scene);
    if (state) CGameState::shareGameState()->set(*state);
}

/// A scene that the game does not have yet gives way to the main menu, so that the player is not held here.
void goToOrMainMenu(SceneType scene) {
    if (SceneManager::sharedSceneManager()->changeScene(scene)) return;
    goTo(SceneType::MainMenu, enumGameState::Lobby);
}

void goBackTo(JoinGameType origin) {
    switch (origin) {
        case JoinGameType::TournamentHall: return goToOrMainMenu(SceneType::TournamentHall);
        case JoinGameType::CityHall: return goTo(SceneType::CityHall, enumGameState::Hall);
        case JoinGameType::MainHall: return goTo(SceneType::MainHall, enumGameState::Hall);
        default: return goTo(SceneType::MainMenu, enumGameState::Lobby);
    }
}

}  // namespace

engine::Ref<engine::Scene> LoadingLayer::scene() {
    return engine::Scene::with(engine::make<LoadingLayer>());
}

LoadingLayer* LoadingLayer::open() {
    goTo(SceneType::Loading);
    return s_pLoadingLayer;
}

bool LoadingLayer::isJoining() {
    return s_pLoadingLayer && s_pLoadingLayer->m_nLoadingMode == Mode::Join;
}

LoadingLayer::LoadingLayer() {
    s_pLoadingLayer = this;
    loadLayout("loading");
    m_pSliderButton->run(engine::act::spin(kKnobDegreesPerSecond));
    setKeysEnabled(true);
    CSpriteFileManager::shareSpriteFileManager()->HoldDesktopSprites();
}

LoadingLayer::~LoadingLayer() {
    if (m_nLoadingMode == Mode::Join) CSpriteFileManager::shareSpriteFileManager()->ReleaseDesktopSprites();
}

void LoadingLayer::setMode(Mode mode) {
    auto* sheets = CSpriteFileManager::shareSpriteFileManager();
    if (mode == Mode::Join && m_nLoadingMode != Mode::Join) sheets->HoldDesktopSprites();
    if (mode != Mode::Join && m_nLoadingMode == Mode::Join) sheets->ReleaseDesktopSprites();
    m_nLoadingMode = mode;
}

void LoadingLayer::bind(LayoutBindings& layout) {
    layout.member("m_progressSprite", m_pProgressBar);
    layout.member("m_pSliderButton", m_pSliderButton);
}

void LoadingLayer::entered() {
    Screen::entered();
    m_fBarTime = m_fExtraTime = m_fExtraWait = 0;
    timers().everyFrame("bar", [this](float seconds) { step(seconds); });
    step(0);
    if (AppConfig::getInstance()->isOn(AppSwitch::Snow)) addChild(SnowEffect::show());
}

void LoadingLayer::SetJoinRoom(float duration) {
    setMode(Mode::Join);
    // A leave may have made this scene ready before the join began, as when a match's start takes the player from his
    // table; the table must wait for its own room, whose type it is built for.
    m_bReady = false;
    m_fDuration = duration;
    CSpriteFileManager::shareSpriteFileManager()->LoadDesktopSpriteTexture();
    onScheduQuitRoom();
}

void LoadingLayer::SetQuitRoom(float duration) {
    setMode(Mode::Leave);
    m_fDuration = duration;
    onScheduQuitRoom();
}

void LoadingLayer::SetJoinMatch() {
    setMode(Mode::Match);
    onScheduQuitRoom();
}

void LoadingLayer::backKeyPressed() {
    CVornGenerate::sharedVornGenerate()->onMoveTaskToBack();
}

void LoadingLayer::onScheduQuitRoom() {
    timers().after("time-out", kTimeOutSeconds, [this] { delayCheckQuitRoom(); });
}

void LoadingLayer::delayCheckQuitRoom() {
    // The answer came in the frame of the time-out, and the scene that it led to has this room: a table, or a later
    // loading scene.
    if (currentScene() != SceneType::Loading || s_pLoadingLayer.get() != this) return;
    RoomDisConnect();
    CCommandHandle::sharedCommondHandle()->dropTableMessages();
    setMode(Mode::Leave);
    m_bReady = true;
}

float LoadingLayer::barDuration() const {
    if (m_fDuration > 0) return m_fDuration;
    return m_nLoadingMode == Mode::Join ? kJoinSeconds : kLeaveSeconds;
}

void LoadingLayer::step(float seconds) {
    const float duration = barDuration();
    m_fBarTime = std::min(m_fBarTime + seconds, duration);
    m_pProgressBar->setPercent(100 * m_fBarTime / duration);
    refrenshSliderChipBtnPos(m_fBarTime / duration);
    if (m_fBarTime < duration) return;
    m_fExtraTime += seconds;
    if (m_bReady && m_fExtraTime >= m_fExtraWait) moveOn();
}

void LoadingLayer::refrenshSliderChipBtnPos(float fraction) {
    m_pSliderButton->setX(fraction * m_pProgressBar->width());
}

void LoadingLayer::moveOn() const {
    // A logout earlier in this frame has already chosen the next scene.
    if (currentScene() != SceneType::Loading) return;
    switch (m_nLoadingMode) {
        case Mode::Join:
            if (!CSpriteFileManager::shareSpriteFileManager()->isLoaded(enumSpriteFileType::Desk)) return;
            // What still waits for GL (the desk's sheet, when it came after the bar was full, or a large sheet of the
            // login's) goes now, under a still bar, rather than in the table's first frames of play.
            engine::TextureUploads::shared().send(std::numeric_limits<std::size_t>::max());
            return goTo(SceneType::Table, enumGameState::Table);
        case Mode::Leave: return goBackTo(s_eJoinGameType);
        case Mode::Match: return goToOrMainMenu(SceneType::TournamentHall);
    }
}
