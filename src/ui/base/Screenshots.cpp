#include "ui/base/Screenshots.h"

#include "common/sound/Sounds.h"
#include "engine/io/Files.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"

using namespace engine;

namespace {

Ref<RenderTexture> capture(Node* node, Size size, Point offset) {
    const auto picture = make<RenderTexture>(size);
    if (!node) node = runningScene();
    if (node) picture->draw(*node, offset);
    return picture;
}

/// Written at once, since the share that follows reads the file.
Ref<Texture> saveForSharing(const RenderTexture& picture, bool withSound) {
    picture.save(Utilities::getShareImageFile());
    TextureCache::shared().remove(Utilities::getShareImageFile());
    if (withSound) Utilities::PlayCommonSound(enumCommonSound::Shutter);
    return picture.texture();
}

}  // namespace

Ref<Texture> Utilities::onTaskshot(bool withSound) {
    const Size size{windowSize().width - 300, windowSize().height - 190};
    return saveForSharing(*capture(nullptr, size, {-100, -80}), withSound);
}

Ref<Texture> Utilities::onScreenshot(bool withSound, std::optional<Size> size, Node* node, Point offset) {
    const Size area = size.value_or(windowSize());
    return saveForSharing(*capture(node, area, area.center() - windowSize().center() + offset), withSound);
}

void Utilities::onScreenshot(Node* node, const std::string& path) {
    if (!node) node = runningScene();
    if (!node) return;
    // The same file may be written again, and a cached texture would then show an earlier picture.
    RenderTexture::drawAndSave(*node, windowSize(), path, [path](bool) { TextureCache::shared().remove(path); });
}

std::string Utilities::getFullFileName(std::string_view name) {
    return Files::fullPath(name);
}
