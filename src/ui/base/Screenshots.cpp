#include "ui/base/Screenshots.h"

#include "common/sound/Sounds.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

// The share pictures being written, and what waits for the last of them.
int g_sharesBeingWritten = 0;
bool g_lastShareWritten = true;
std::vector<std::function<void(bool)>> g_waitingForShare;

enum class Showing { Now, Never };

/// Writes the share picture over the next frames, off the game thread; a share waits with whenShareSaved(). A picture
/// that is shown as it is taken is drawn at once; one that is only written is sent to GL a band of rows a frame, so
/// that the frame of the tap does not draw the node twice.
Ref<Texture> saveForSharing(Node* node, Size size, Point offset, bool withSound, Showing showing) {
    if (!node) node = runningScene();
    if (!node) return nullptr;
    ++g_sharesBeingWritten;
    const std::string file = Utilities::getShareImageFile();
    auto written = [file](bool isWritten) {
        TextureCache::shared().remove(file);
        if (!isWritten) log::warning("the share picture {} could not be written", file);
        g_lastShareWritten = isWritten;
        if (--g_sharesBeingWritten > 0) return;
        for (const auto& waiting : std::exchange(g_waitingForShare, {})) waiting(isWritten);
    };
    Ref<Texture> picture;
    if (showing == Showing::Now) {
        picture = RenderTexture::drawAndSave(*node, size, file, std::move(written), offset);
    } else {
        RenderTexture::saveOverFrames(*node, size, file, std::move(written), offset);
    }
    if (withSound) Utilities::PlayCommonSound(enumCommonSound::Shutter);
    return picture;
}

}  // namespace

void Utilities::onTaskshot(bool withSound) {
    const Size size{windowSize().width - 300, windowSize().height - 190};
    saveForSharing(nullptr, size, {-100, -80}, withSound, Showing::Never);
}

void Utilities::onScreenshot(bool withSound, std::optional<Size> size, Node* node, Point offset) {
    const Size area = size.value_or(windowSize());
    saveForSharing(node, area, area.center() - windowSize().center() + offset, withSound, Showing::Never);
}

Ref<Texture> Utilities::onScreenshotToShow() {
    return saveForSharing(nullptr, windowSize(), {}, true, Showing::Now);
}

void Utilities::whenShareSaved(std::function<void(bool)> then) {
    const auto tell = [then = std::move(then)](bool isWritten) {
        if (!isWritten) MyToast::sendeToast(kShareNotWritten);
        if (then) then(isWritten);
    };
    if (g_sharesBeingWritten == 0) return tell(g_lastShareWritten);
    g_waitingForShare.push_back(tell);
}

void Utilities::onScreenshot(Node* node, const std::string& path, std::function<void(bool)> written) {
    if (!node) node = runningScene();
    if (!node) return;
    // The same file may be written again, and a cached texture would then show an earlier picture. Nothing shows this
    // one as it is drawn, so GL draws it over the next frames rather than with the frame that asks for it.
    RenderTexture::saveOverFrames(*node, windowSize(), path, [path, written = std::move(written)](bool isWritten) {
        TextureCache::shared().remove(path);
        if (written) written(isWritten);
    });
}

std::string Utilities::getFullFileName(std::string_view name) {
    return Files::fullPath(name);
}
