#include "engine/nodes/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A GPU may still be drawing the frame before the last; reading earlier would make the game thread wait for it.
constexpr int kFramesBeforeReading = 2;
// A picture that is drawn or read over several frames takes a band of its rows in each, so that no frame pays for the
// whole of it.
constexpr int kBands = 4;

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
        add({.texture = std::move(drawn), .path = std::move(path), .done = std::move(done)});
    }

    /// Sends `recording` to a picture of `pixels` a band a frame, and then reads it back as saveLater() does.
    void drawAndSaveLater(Renderer::Recording recording, Size pixels, std::string path,
                          std::function<void(bool)> done) {
        add({.texture = pictureOf(pixels),
             .path = std::move(path),
             .done = std::move(done),
             .recording = std::move(recording),
             .bandsToDraw = kBands});
    }

private:
    struct Drawn {
        Ref<Texture> texture;
        std::string path;
        std::function<void(bool)> done;
        std::optional<Renderer::Recording> recording;
        int bandsToDraw = 0;
        int framesLeft = kFramesBeforeReading;
        int generation = GlContext::generation();
        std::optional<Image> picture;
        int rowsRead = 0;
        bool isLost = false;

        bool isRead() const { return isLost || (picture && rowsRead >= picture->height()); }
    };

    /// A picture that nothing else holds is kept once read, and drawn into again by the next of its size: the GL
    /// driver may keep a dropped texture's storage until it has drawn into later ones, so a picture made and dropped
    /// for every hand would hold one such block at some moments and two at others. The first band clears it.
    Ref<Texture> pictureOf(Size pixels) {
        if (m_spare && m_spare->size() == pixels) return std::move(m_spare);
        return make<Texture>(pixels);
    }

    void add(Drawn drawn) {
        m_drawn.push_back(std::move(drawn));
        if (!m_timers.isScheduled("read")) m_timers.everyFrame("read", [this](float) { readWhatIsDrawn(); });
    }

    static int bandRows(const Texture& texture) {
        return (static_cast<int>(texture.size().height) + kBands - 1) / kBands;
    }

    /// Takes each picture a step further: a band drawn, a frame waited or a band read.
    static void step(Drawn& drawn) {
        if (drawn.generation != GlContext::generation()) {
            if (!drawn.isLost) log::warning("the picture for {} was lost with the graphics context", drawn.path);
            drawn.isLost = true;
            return;
        }
        Renderer& renderer = Renderer::shared();
        Texture& texture = *drawn.texture;
        const int rows = bandRows(texture);
        if (drawn.bandsToDraw > 0) {
            const int band = kBands - drawn.bandsToDraw--;
            renderer.sendRows(*drawn.recording, texture, band * rows, rows, band == 0);
            if (drawn.bandsToDraw == 0) drawn.recording.reset();
        } else if (drawn.framesLeft > 0) {
            --drawn.framesLeft;
        } else if (!drawn.isRead()) {
            if (!drawn.picture) drawn.picture.emplace(texture.size().width, texture.size().height);
            renderer.readRows(texture, *drawn.picture, drawn.rowsRead, rows);
            drawn.rowsRead += rows;
        }
    }

    void readWhatIsDrawn() {
        for (Drawn& drawn : m_drawn) step(drawn);
        // Written in the order of the calls.
        while (!m_drawn.empty() && m_drawn.front().isRead()) {
            Drawn drawn = std::move(m_drawn.front());
            m_drawn.pop_front();
            if (drawn.isLost) drawn.picture.reset();
            if (drawn.texture.isOnlyOwner()) {
                m_spare = std::move(drawn.texture);
            } else if (drawn.picture) {
                drawn.texture->keepDrawnImage(*drawn.picture);
            }
            save(std::move(drawn.picture), std::move(drawn.path), std::move(drawn.done));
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
    Ref<Texture> m_spare;  // The last picture read that nothing else held.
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

void RenderTexture::saveOverFrames(Node& node, Size size, std::string path, std::function<void(bool)> done,
                                   Point offset) {
    const Size pixels{static_cast<float>(wholePixels(size.width)), static_cast<float>(wholePixels(size.height))};
    Renderer& renderer = Renderer::shared();
    Renderer::Recording recording;
    renderer.beginRecording(pixels, pixels, recording);
    node.visit(renderer, {.toWorld = {.tx = offset.x, .ty = offset.y}});
    renderer.end();
    Saver::shared().drawAndSaveLater(std::move(recording), pixels, std::move(path), std::move(done));
}

}  // namespace engine
