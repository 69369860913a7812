// The desktop's drawing surface: a resizable window, or memory alone when there is no display.
#pragma once

#include "engine/core/Geometry.h"

struct SDL_Window;

/// Throws std::runtime_error when no OpenGL ES 2 context can be had.
class Window {
public:
    /// A headless one makes its context only when something is first drawn.
    Window(engine::Size size, bool headless);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Gives the director the largest surface of the design's shape that fits, in the middle of the window.
    void fitSurface();
    engine::Size pixelSize() const;
    /// From the coordinates of a mouse event.
    engine::Point toDesign(int x, int y) const;
    /// Tells an input method where to put its candidates.
    void setTextInputArea(const engine::Rect& design) const;

    /// Shows what has been drawn.
    void present() const;

private:
    void open();
    float pixelsPerPoint() const;

    engine::Size m_size;
    bool m_headless;
    engine::Rect m_surface;  // Pixels, from the top-left corner.
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};
