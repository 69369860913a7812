/*
 * Brings the game up in order of dependence and passes the host's pause, resume and shutdown on to
 * the engine. Launch sets the display and the search paths, starts the services, and only then
 * asks for data and opens the logo scene, so that answers find their handlers installed. Going to
 * the background or the foreground is also posted as an event, and the global observer answers the
 * return with a check of the network.
 */
#include "app/AppDelegate.h"

#include "app/HandlerTable.h"
#include "app/RouteTable.h"
#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/config/Settings.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "common/sound/SoundManager.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/host/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/analytics/TestinCrashHelper.h"
#include "platform/bridge/CCallBackData.h"
#include "platform/channel/ChannelManager.h"
#include "state/DataManager.h"
#include "state/config/PackedTables.h"
#include "state/rooms/TableDataManager.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/base/CUIEvents.h"

namespace {

constexpr float kDesignHeight = 640;
constexpr float kFramesPerSecond = 26;

}  // namespace

void AppDelegate::launch(engine::Size surfacePixels) {
    engine::Heap::handLargeBlocksBack();
    engine::Director& director = engine::Director::shared();
    director.setSurfaceSize(surfacePixels);
    // The height is fixed and the width follows the shape of the surface: 1920 by 1080 pixels give
    // 1920 * 640 / 1080, about 1138 units across.
    director.setDesignSize({surfacePixels.width * kDesignHeight / surfacePixels.height, kDesignHeight});
    director.setFrameInterval(1 / kFramesPerSecond);
    TestinCrashHelper::initTestinAgent(Settings::shared()->crashReporterKey, "vorn");
    engine::Files::setSearchPaths({"iPhone", ""});

    startServices();
    ChannelManager::getIntance();  // Reads its packaged switches, so it needs the search paths.
    TableDataManager::getIntance()->request();
    AppConfig::getInstance()->request();
    SceneManager::sharedSceneManager()->startWithScene(SceneType::Logo);
}

void AppDelegate::startServices() {
    // Filled first, because the global observer made by installHandlers reaches the table, shop
    // and activity screens through the routes.
    fillRoutes();
    SceneManager::sharedSceneManager();
    SoundManager::getInstance();
    AppConfig::getInstance();
    CUIEvents::install();
    // Comes before the bridge starts, so that an event raised by its first callback already has
    // its observers.
    installHandlers();
    CCallBackData::shareCallBackData()->start();
    // A callback of the Java side may open a dialog before any scene has asked for the sheet of the widgets.
    CSpriteFileManager::shareSpriteFileManager()->LoadSpriteFrameFile(enumSpriteFileType::General1);
    table::GetTableRoleExpBase();
    table::GetTablePhraseBase();
}

void AppDelegate::enterBackground() {
    engine::Director::shared().pause();
    engine::Audio::shared().pauseMusic();
    postEvent(Event::EnteredBackground);
}

void AppDelegate::enterForeground() {
    engine::Director::shared().resume();
    engine::Audio::shared().resumeMusic();
    postEvent(Event::EnteredForeground);
}

void AppDelegate::setUserAccount(std::string_view account) {
    const std::string digest = System::getMD5String(account);
    engine::log::debug("szAccount:{}", account);
    engine::log::debug("strMd5:{}", digest);
    // The session keeps the digest and not the text that was passed in.
    clientState().setUserAccount(digest);
}

void AppDelegate::shutDown() {
    engine::Director::shared().end();
    engine::Worker::stopAll();
    engine::Audio::shared().shutDown();
}
