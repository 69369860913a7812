#include "engine/nodes/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A GPU may still be drawing the frame before the last; reading earlier would make the game thread wait for it.
constexpr int kFramesBeforeReading = 2;

int wholePixels(float units) {
    return std::clamp<long>(std::lround(units), 1, Image::kMaxSide);
}

/// One for the process, never destroyed: a worker may still be writing when the host exits.
class Saver {
public:
    static Saver& shared() {
        static auto* saver = new Saver;
        return *saver;
    }

    /// Without a picture, `done` hears of failure, after those before it.
    void save(std::optional<Image> picture, std::string path, std::function<void(bool)> done) {
        m_waiting.push_back(std::move(done));
        m_worker.post([this, picture = std::move(picture), path = std::move(path)]() -> Worker::Result {
            return [this, isSaved = picture && picture->save(path)] { tell(isSaved); };
        });
    }

    /// Reads `drawn` back once GL has had the time to draw it.
    void saveLater(Ref<Texture> drawn, std::string path, std::function<void(bool)> done) {
        m_drawn.push_back(
            {std::move(drawn), GlContext::generation(), kFramesBeforeReading, std::move(path), std::move(done)});
        if (!m_timers.isScheduled("read")) m_timers.everyFrame("read", [this](float) { readWhatIsDrawn(); });
    }

private:
    struct Drawn {
        Ref<Texture> texture;
        int generation;
        int framesLeft;
        std::string path;
        std::function<void(bool)> done;
    };

    void readWhatIsDrawn() {
        for (Drawn& drawn : m_drawn) --drawn.framesLeft;
        while (!m_drawn.empty() && m_drawn.front().framesLeft <= 0) {
            Drawn drawn = std::move(m_drawn.front());
            m_drawn.pop_front();
            std::optional<Image> picture;
            if (drawn.generation == GlContext::generation()) {
                picture = Renderer::shared().readPixels(*drawn.texture);
                if (!drawn.texture.isOnlyOwner()) drawn.texture->keepDrawnImage(*picture);
            } else {
                log::warning("the picture for {} was lost with the graphics context", drawn.path);
            }
            save(std::move(picture), std::move(drawn.path), std::move(drawn.done));
        }
        if (m_drawn.empty()) m_timers.cancel("read");
    }

    void tell(bool isSaved) {
        const auto callback = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (callback) callback(isSaved);
    }

    Worker m_worker;
    std::deque<std::function<void(bool)>> m_waiting;  // Kept off the worker's thread: callbacks hold counted objects.
    std::deque<Drawn> m_drawn;
    Timers m_timers;
};

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(make<Texture>(Image(wholePixels(size.width), wholePixels(size.height)))) {}

void RenderTexture::draw(Node& node, Point offset) {
    Renderer& renderer = Renderer::shared();
    renderer.begin(*m_texture, m_texture->size());
    node.visit(renderer, {.toWorld = {.tx = offset.x, .ty = offset.y}});
    renderer.end();
    m_texture->keepDrawnImage(renderer.readPixels());
}

void RenderTexture::saveAsync(std::string path, std::function<void(bool)> done) const {
    Saver::shared().save(image(), std::move(path), std::move(done));
}

Ref<Texture> RenderTexture::drawAndSave(Node& node, Size size, std::string path, std::function<void(bool)> done,
                                        Point offset) {
    // Only GL holds the pixels until they are read.
    const auto picture =
        make<Texture>(Size{static_cast<float>(wholePixels(size.width)), static_cast<float>(wholePixels(size.height))});
    Renderer& renderer = Renderer::shared();
    renderer.begin(*picture, picture->size(), true);
    node.visit(renderer, {.toWorld = {.tx = offset.x, .ty = offset.y}});
    renderer.end();
    Saver::shared().saveLater(picture, std::move(path), std::move(done));
    return picture;
}

}  // namespace engine
