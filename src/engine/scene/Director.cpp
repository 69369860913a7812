#include "engine/scene/Director.h"

#include "engine/core/Notifications.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureUploads.h"
#include "engine/text/GlyphCache.h"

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
    TextureUploads::shared().send();
    Renderer& renderer = Renderer::shared();
    renderer.makeStatesAhead(kMakingStatesAhead);
    renderer.begin(m_surfaceSize, m_designSize);
    if (m_running) m_running->visit(renderer, {});
    if (m_floating) m_floating->visit(renderer, {});
    if (m_overlay) m_overlay->visit(renderer, {});
    renderer.end();
}

void Director::reloadAfterContextLoss() {
    GlContext::markLost();
    GlyphCache::shared().clear();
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
