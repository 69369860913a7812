/*
 * Shows the splash while the login sheets load, then changes to the login scene. The timer and the
 * sheet events both call gotoNextScene(), which acts only when the delay has passed and the sheets
 * are in, so their order does not matter.
 */
#include "account/start/SplashLayer.h"

#include "common/SceneManager.h"
#include "platform/channel/ChannelManager.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

constexpr float kSplashSeconds = 6;

}  // namespace

SplashLayer::SplashLayer() {
    loadLayout(ChannelManager::getIntance()->getType() == ChannelType_Marsk ? "splashlayer" : "splashlayer2");
}

SplashLayer::~SplashLayer() {
    // The splash sheet is of use to this scene alone, so it goes with it.
    CSpriteFileManager::shareSpriteFileManager()->RemoveSplashSpriteFrameFile();
}

void SplashLayer::entered() {
    Screen::entered();
    CSpriteFileManager::shareSpriteFileManager()->LoadLoginSpriteTextures();
    timers().after("splash", kSplashSeconds, [this] { onTimerCallBack(); });
}

void SplashLayer::onEventDone(Event id, const EventData&) {
    if (id == Event::SpriteSheetLoaded) gotoNextScene();
}

void SplashLayer::onTimerCallBack() {
    m_delayPassed = true;
    gotoNextScene();
}

void SplashLayer::gotoNextScene() const {
    // If the sheets arrive after two seconds, the timer makes the change at six; if they need
    // eight, the last sheet's event does.
    if (m_delayPassed && CSpriteFileManager::shareSpriteFileManager()->areLoginSheetsLoaded()) {
        SceneManager::sharedSceneManager()->changeScene(SceneType::Login);
    }
}
