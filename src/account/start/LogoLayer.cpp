/*
 * Loads the sheets that the next scene needs and then changes to it. The channel's splash setting
 * decides both which sheets are loaded and which scene follows, so the two choices must agree.
 */
#include "account/start/LogoLayer.h"

#include "common/SceneManager.h"
#include "platform/channel/ChannelManager.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

bool hasSplash() {
    return ChannelManager::getIntance()->getConfig().splash;
}

}  // namespace

void LogoLayer::entered() {
    Screen::entered();
    auto* sheets = CSpriteFileManager::shareSpriteFileManager();
    if (hasSplash()) return sheets->LoadSplashSpriteTextrue();
    sheets->LoadLoginSpriteTextures();
}

void LogoLayer::onEventDone(Event id, const EventData&) {
    if (id != Event::SpriteSheetLoaded) return;
    const auto* sheets = CSpriteFileManager::shareSpriteFileManager();
    // The event's data is not read. Whichever sheet has arrived, the manager is asked whether the
    // whole set is in, so an early sheet of several changes nothing.
    if (hasSplash() ? sheets->isLoaded(enumSpriteFileType::Splash) : sheets->areLoginSheetsLoaded()) {
        SceneManager::sharedSceneManager()->changeScene(hasSplash() ? SceneType::Splash : SceneType::Login);
    }
}
