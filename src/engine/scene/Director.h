// Runs the frames: owns the running scene and the floating node above it, and maps the surface to design units.
#pragma once

#include <vector>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

class Renderer;

class Director {
public:
    static Director& shared();

    /// The host's drawing surface, in pixels. The whole design area is stretched over it.
    void setSurfaceSize(Size pixels) { m_surfaceSize = pixels; }
    Size surfaceSize() const { return m_surfaceSize; }
    void setDesignSize(Size units) { m_designSize = units; }
    Size designSize() const { return m_designSize; }
    /// From pixels counted from the surface's top-left corner.
    Point toDesign(Point pixel) const;

    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float frameInterval() const { return m_frameInterval; }
    /// While paused, update() does nothing.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// Takes effect at the start of the next frame: the old scene exits, then the new one enters.
    void replaceScene(Ref<Scene> scene);
    /// The same, but the old scene is kept beneath the new one.
    void pushScene(Ref<Scene> scene);
    /// Null before the first frame.
    Scene* runningScene() const { return m_running; }
    /// The scene that the next frame shows: the one that a change of this frame brings, else the running one. What
    /// opens over the running scene while it is being replaced goes with it.
    Scene* upcomingScene() const { return m_next ? m_next.get() : m_running.get(); }

    /// A node above every scene, which outlasts scene changes. It enters and the earlier one exits at once.
    void setFloatingNode(Ref<Node> node);
    Node* floatingNode() const { return m_floating; }

    /// Something of the host's own, drawn last. It is never on stage and gets no input.
    void setOverlay(Ref<Node> node) { m_overlay = std::move(node); }

    InputDispatcher& input() { return m_input; }

    /// One frame of game time, without drawing: a pending scene change, actions, timers.
    void update(float seconds);
    void keepUntilFrameEnds(Ref<Object> object) { m_kept.push_back(std::move(object)); }

    /// Draws the running scene, the floating node and the overlay to the host's surface.
    void draw();
    /// For the host, once it has made a new graphics context. Posts kComeToForeground. The frames show nothing until
    /// GL has again the pictures that the stage shows, which are decoded beside them, and the rasteriser has its
    /// drawing states again, so that the frame that shows the stage once more draws it alone.
    void reloadAfterContextLoss();
    bool isResending() const { return m_resending != Resending::No; }

    /// Takes everything off the stage: the game asks the host to end the application.
    void end();
    /// Since end(), unless a scene has been given since. The host then ends.
    bool hasEnded() const { return m_ended; }

private:
    void switchScene();
    void releaseKept();
    void visitAll(Renderer& renderer);
    /// A frame after a context loss: the first asks for the stage's pictures again, and all make drawing states and
    /// send some of the pictures.
    void drawWhileResending(Renderer& renderer);
    void makeStatesAndSendWhileResending(Renderer& renderer);

    Size m_surfaceSize{1136, 640};
    Size m_designSize{1136, 640};
    float m_frameInterval = 1.f / 26;
    bool m_paused = false;
    bool m_ended = false;
    enum class Resending { No, ToAsk, Asked } m_resending = Resending::No;
    // Whether the texture cache has the stage's pictures queued or on GL again, and the frames drawn since.
    bool m_picturesBack = false;
    int m_framesSincePicturesBack = 0;
    Ref<Scene> m_running;
    Ref<Scene> m_next;
    std::vector<Ref<Scene>> m_covered;
    Ref<Node> m_floating;
    Ref<Node> m_overlay;
    std::vector<Ref<Object>> m_kept;
    InputDispatcher m_input;
};

/// The design size.
inline Size windowSize() {
    return Director::shared().designSize();
}

inline Scene* runningScene() {
    return Director::shared().runningScene();
}

}  // namespace engine
