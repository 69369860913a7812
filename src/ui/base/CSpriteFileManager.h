// Loads and unloads the eight sprite sheets as the game moves from phase to phase.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace engine {
class Texture;
struct FrameList;
}  // namespace engine

enum class enumSpriteFileType { Splash, Loading, Desk, General1, Background, General2, General3, General4, None };

class CSpriteFileManager {
public:
    static CSpriteFileManager* shareSpriteFileManager();

    /// In the background; Event::SpriteSheetLoaded follows unless the picture cannot be read.
    void LoadSpriteTexture(enumSpriteFileType type);
    /// Makes the sheet's frames available at once.
    void LoadSpriteFrameFile(enumSpriteFileType type);
    /// The frames go at once; textures that nothing uses any more go in the next frame.
    void RemoveSpriteFrameFile(enumSpriteFileType type);

    void LoadSplashSpriteTextrue();
    void LoadLoginSpriteTextures();
    void LoadCommonSpriteTextures();
    void LoadDesktopSpriteTexture();
    void RemoveSplashSpriteFrameFile();
    void RemoveDesktopSpriteFrameFile();
    /// Whatever draws from the desk's sheet holds it while it lives: a table, a loading scene while it joins one, and
    /// the phone credit's dialog.
    /// The last release drops the sheet, and a sheet that arrives with nothing holding it is not kept. A scene is
    /// made before the one that it replaces goes, so a table or a join that follows one holds the sheet in time.
    void HoldDesktopSprites() { ++m_deskHolders; }
    void ReleaseDesktopSprites();
    /// Only drops the textures that nothing uses.
    void ClearSpriteTextures();

    bool isLoaded(enumSpriteFileType type) const;
    bool areLoginSheetsLoaded() const {
        return isLoaded(enumSpriteFileType::Loading) && isLoaded(enumSpriteFileType::General1);
    }
    /// From the start of the common set's loading until its first two sheets are in.
    bool isCommonLoading() const { return m_bCommonLoading; }

private:
    static constexpr std::size_t kSheetCount = static_cast<std::size_t>(enumSpriteFileType::None);

    void LoadImageFinished(engine::Ref<engine::Texture> picture, enumSpriteFileType type,
                           std::optional<engine::FrameList> frames);
    /// In the next frame, once what let go of its textures in this one has gone.
    void dropUnusedSoon();

    std::array<engine::Ref<engine::Texture>, kSheetCount> m_pictures;
    bool m_bCommonLoading = false;
    int m_deskHolders = 0;
    engine::Timers m_timers;
};
