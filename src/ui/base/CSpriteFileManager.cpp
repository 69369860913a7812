/*
 * Loads sprite sheets in the background, keeps their pictures and registers their frames. The
 * sheet type doubles as the index of the file name and of the picture. A load runs from
 * LoadSpriteTexture through the texture cache to LoadImageFinished, which announces the sheet. The
 * desk's sheet also depends on a count of holders, which is checked on arrival and on release.
 */
#include "ui/base/CSpriteFileManager.h"

#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

using enum enumSpriteFileType;

// Must follow the order of enumSpriteFileType: Desk is 2 and so names Images/desk.png. None is 8,
// just past the end, which is how isSheet rejects it.
constexpr std::array kSheetNames{"animation",  "loading",  "desk",     "general1",
                                 "background", "general2", "general3", "general4"};

std::size_t slotOf(enumSpriteFileType type) {
    return static_cast<std::size_t>(type);
}

bool isSheet(enumSpriteFileType type) {
    return slotOf(type) < kSheetNames.size();
}

std::string fileOf(enumSpriteFileType type, std::string_view extension) {
    return fmt::format("Images/{}.{}", kSheetNames[slotOf(type)], extension);
}

}  // namespace

CSpriteFileManager* CSpriteFileManager::shareSpriteFileManager() {
    // Never deleted, so the pointer captured by a pending load stays valid.
    static auto* instance = new CSpriteFileManager;
    return instance;
}

void CSpriteFileManager::LoadSpriteTexture(enumSpriteFileType type) {
    if (!isSheet(type)) return;
    // The frame list is parsed beside the picture, so that a sheet's arrival costs the frame little.
    auto frames = std::make_shared<std::optional<engine::FrameList>>();
    // The two callbacks share the frames: the last one fills them and the first one takes them, so
    // the parsing has to be over when the picture is handed on.
    engine::TextureCache::shared().loadAsync(
        fileOf(type, "png"),
        [this, type, frames](engine::Ref<engine::Texture> picture) {
            if (picture) LoadImageFinished(std::move(picture), type, std::move(*frames));
        },
        [frames, plist = fileOf(type, "plist")] { *frames = engine::FrameList::read(plist); });
}

void CSpriteFileManager::LoadImageFinished(engine::Ref<engine::Texture> picture, enumSpriteFileType type,
                                           std::optional<engine::FrameList> frames) {
    // A sheet dropped here is not announced either: no SpriteSheetLoaded follows.
    if (type == Desk && m_deskHolders == 0) {
        // The join that asked for it has ended meanwhile.
        engine::log::debug("spritefilemanager drops the desk's sheet, which nothing holds any more");
        picture = nullptr;
        return dropUnusedSoon();
    }
    m_pictures[slotOf(type)] = std::move(picture);
    engine::log::debug("spritefilemanager load image finished : {}", slotOf(type));
    // General3 and General4 may still be loading. The flag is cleared before the event, so its
    // handlers already see the new state.
    if (isLoaded(Background) && isLoaded(General2)) m_bCommonLoading = false;
    engine::FrameCache::shared().addFrames(fileOf(type, "plist"), std::move(frames));
    postEvent(Event::SpriteSheetLoaded);
}

void CSpriteFileManager::LoadSpriteFrameFile(enumSpriteFileType type) {
    // Leaves m_pictures alone, so isLoaded does not change.
    if (isSheet(type)) engine::FrameCache::shared().addFrames(fileOf(type, "plist"));
}

void CSpriteFileManager::RemoveSpriteFrameFile(enumSpriteFileType type) {
    if (isSheet(type)) {
        engine::FrameCache::shared().removeFrames(fileOf(type, "plist"));
        // This reference has to go, or the texture would still count as used when dropUnused runs.
        m_pictures[slotOf(type)] = nullptr;
    }
    if (type == Splash) return engine::TextureCache::shared().dropAll();
    dropUnusedSoon();
}

void CSpriteFileManager::dropUnusedSoon() {
    m_timers.after("drop", 0, [] { engine::TextureCache::shared().dropUnused(); });
}

bool CSpriteFileManager::isLoaded(enumSpriteFileType type) const {
    return isSheet(type) && m_pictures[slotOf(type)];
}

void CSpriteFileManager::LoadSplashSpriteTextrue() {
    LoadSpriteTexture(Splash);
}

void CSpriteFileManager::LoadLoginSpriteTextures() {
    for (const auto type : {Loading, General1}) LoadSpriteTexture(type);
}

void CSpriteFileManager::LoadCommonSpriteTextures() {
    m_bCommonLoading = true;
    for (const auto type : {Background, General2, General3, General4}) LoadSpriteTexture(type);
}

void CSpriteFileManager::LoadDesktopSpriteTexture() {
    LoadSpriteTexture(Desk);
}

void CSpriteFileManager::RemoveSplashSpriteFrameFile() {
    RemoveSpriteFrameFile(Splash);
}

void CSpriteFileManager::RemoveDesktopSpriteFrameFile() {
    RemoveSpriteFrameFile(Desk);
}

void CSpriteFileManager::ReleaseDesktopSprites() {
    // Of two holders, the first release leaves one and keeps the sheet; the second removes it. A
    // release at 0 does nothing.
    if (m_deskHolders > 0 && --m_deskHolders == 0) RemoveDesktopSpriteFrameFile();
}

void CSpriteFileManager::ClearSpriteTextures() {
    RemoveSpriteFrameFile(None);
}
