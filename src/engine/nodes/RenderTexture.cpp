#include "engine/nodes/RenderTexture.h"

#include "engine/core/Worker.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct Saver {
    Worker worker;
    std::deque<std::function<void(bool)>> waiting;  // Kept off the worker's thread: callbacks hold counted objects.
};

int wholePixels(float units) {
    return std::clamp<long>(std::lround(units), 1, Image::kMaxSide);
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(make<Texture>(Image(wholePixels(size.width), wholePixels(size.height)))) {}

void RenderTexture::draw(Node& node, Point offset) {
    Renderer& renderer = Renderer::shared();
    renderer.begin(*m_texture, m_texture->size());
    node.visit(renderer, {.toWorld = {.tx = offset.x, .ty = offset.y}});
    renderer.end();
    m_texture->setImage(renderer.readPixels());
}

void RenderTexture::saveAsync(std::string path, std::function<void(bool)> done) const {
    static auto* saver = new Saver;
    saver->waiting.push_back(std::move(done));
    saver->worker.post([picture = image(), path = std::move(path)]() -> Worker::Result {
        return [isSaved = picture.save(path)] {
            const auto callback = std::move(saver->waiting.front());
            saver->waiting.pop_front();
            if (callback) callback(isSaved);
        };
    });
}

}  // namespace engine
