#include "engine/scene/Director.h"

#include "engine/core/Notifications.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureUploads.h"

namespace engine {
namespace {

/// Of each frame's drawing, until the rasteriser has a program for each drawing state: the first frames, the logo's
/// and the login's, pay for it rather than the frames of play.
constexpr std::chrono::milliseconds kMakingStatesAhead{8};

}  // namespace

Director& Director::shared() {
    static auto* instance = new Director;
    return *instance;
}

Point Director::toDesign(Point pixel) const {
    return {pixel.x / m_surfaceSize.width * m_designSize.width,
            (1 - pixel.y / m_surfaceSize.height) * m_designSize.height};
}

void Director::replaceScene(Ref<Scene> scene) {
    m_ended = false;
    if (m_next) keepUntilFrameEnds(m_next);
    m_next = std::move(scene);
}

void Director::pushScene(Ref<Scene> scene) {
    if (m_running) m_covered.push_back(m_running);
    replaceScene(std::move(scene));
}

void Director::setFloatingNode(Ref<Node> node) {
    if (const Ref<Node> earlier = std::exchange(m_floating, nullptr)) {
        keepUntilFrameEnds(earlier);
        earlier->exitStage();
    }
    m_floating = node;
    if (node) node->enterStage();
}

void Director::update(float seconds) {
    if (m_paused) return;
    if (m_next) switchScene();
    Timers::stepAll(seconds);
    releaseKept();
}

void Director::draw() {
    Renderer& renderer = Renderer::shared();
    if (m_resending != Resending::No) return drawWhileResending(renderer);
    TextureUploads::shared().send();
    renderer.makeStatesAhead(kMakingStatesAhead);
    renderer.begin(m_surfaceSize, m_designSize);
    visitAll(renderer);
    renderer.end();
}

void Director::visitAll(Renderer& renderer) {
    if (m_running) m_running->visit(renderer, {});
    if (m_floating) m_floating->visit(renderer, {});
    if (m_overlay) m_overlay->visit(renderer, {});
}

void Director::drawWhileResending(Renderer& renderer) {
    if (std::exchange(m_resending, Resending::Asked) == Resending::ToAsk) {
        // Drawn as a pass that GL does not see, the stage tells which pictures it needs, the glyphs' page among them.
        // Each sheet would otherwise be decoded on this thread in the first frame, some 30 ms apiece.
        Renderer::Recording recording;
        renderer.beginRecording(m_surfaceSize, m_designSize, recording);
        visitAll(renderer);
        renderer.end();
        m_picturesBack = false;
        m_framesSincePicturesBack = 0;
        TextureCache::shared().sendAgain(std::move(recording.textures), [this, context = GlContext::generation()] {
            if (context == GlContext::generation()) m_picturesBack = true;
        });
    } else {
        makeStatesAndSendWhileResending(renderer);
    }
    renderer.begin(m_surfaceSize, m_designSize);
    renderer.end();
}

void Director::makeStatesAndSendWhileResending(Renderer& renderer) {
    // The states first, then the pictures at their budget in a frame whose states kept to theirs: the first state of a
    // new context takes several milliseconds, and so do the first rows of a picture, which make GL allocate and clear
    // all of it. Once the pictures are all on GL, the states have the whole of the frame.
    const auto start = std::chrono::steady_clock::now();
    TextureUploads& uploads = TextureUploads::shared();
    const bool statesMade =
        renderer.makeStatesAhead(uploads.waiting() != 0 ? kMakingStatesAhead / 2 : kMakingStatesAhead);
    if (std::chrono::steady_clock::now() - start < kMakingStatesAhead * 3 / 4) uploads.send();
    // The stage then draws alone in the frame that shows it again. A device whose states or pictures do not come in
    // time meets the rest as it draws.
    if (m_picturesBack &&
        ((statesMade && uploads.waiting() == 0) || ++m_framesSincePicturesBack >= TextureCache::kMostFramesToGl)) {
        m_resending = Resending::No;
    }
}

void Director::reloadAfterContextLoss() {
    GlContext::markLost();
    m_resending = Resending::ToAsk;
    Notifications::post(kComeToForeground);
}

void Director::switchScene() {
    Ref<Scene> next = std::exchange(m_next, nullptr);
    if (m_running) m_running->exitStage();
    // The old scene is destroyed before the new one enters, so that its clean-up cannot undo the new one's set-up.
    keepUntilFrameEnds(std::exchange(m_running, next));
    releaseKept();
    if (next) next->enterStage();
}

void Director::releaseKept() {
    // A destructor may remove further nodes, which lengthens the list.
    while (!m_kept.empty()) {
        const Ref<Object> last = std::move(m_kept.back());
        m_kept.pop_back();
    }
}

void Director::end() {
    m_ended = true;
    setFloatingNode(nullptr);
    m_covered.clear();
    m_next = nullptr;
    switchScene();
}

}  // namespace engine
