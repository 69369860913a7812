/*
 * Opens an SDL window with an OpenGL ES 2 context, at once or, when headless, on the engine's
 * first demand, and converts between three kinds of coordinates. SDL's mouse events and text areas
 * count in points and the drawing surface in pixels, both from the top left, while the design has
 * its y axis pointing up. fitSurface() stores where the design lies among the pixels, and both
 * conversions read that rectangle, so it has to run again whenever the window changes size.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "Veziv Hold'em";
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// Hints come before the video start and GL attributes before the first window, because SDL reads
// them at those moments. The override priority makes the offscreen driver win even over an
// SDL_VIDEODRIVER in the environment.
void startVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("open the display");
    // SDL falls back on its invisible drivers by itself, which would leave the player waiting for a window.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted when the user has chosen a driver through the hint or its
    // environment variable.
    if (!headless && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display; --headless runs without one");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Held for the whole process: a driver that is unloaded with its last window leaks all that it has set up.
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("load OpenGL ES");
}

}  // namespace

Window::Window(Size size, bool headless) : m_size(size), m_headless(headless), m_surface(Rect::of({}, size)) {
    headless ? GlContext::openOnDemand([this] { open(); }) : open();
}

Window::~Window() {
    // The callback holds `this`, so it is withdrawn before anything is torn down. Context and
    // window are still null if a headless window never had to open.
    GlContext::openOnDemand(nullptr);
    GlContext::markLost();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

void Window::open() {
    startVideo(m_headless);
    const Uint32 flags = SDL_WINDOW_OPENGL | (m_headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_size.width, m_size.height, flags);
    if (!m_window) fail("open a window");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) fail("make an OpenGL ES 2 context");
    if (m_headless) return;
    SDL_SetWindowMinimumSize(m_window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(0);  // The frame loop keeps its own pace.
    // SDL starts with text input on; WindowEvents turns it on again while a field is edited.
    SDL_StopTextInput();
}

Size Window::pixelSize() const {
    // A headless window may not be open yet, so SDL is not asked.
    if (m_headless) return m_size;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::pixelsPerPoint() const {
    if (m_headless) return 1;
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    return pixelSize().width / std::max(width, 1);
}

void Window::fitSurface() {
    const Size whole = pixelSize();
    const Size design = windowSize();
    // The smaller ratio keeps the whole design visible. If the design is 1136x640 and the window
    // 1600x800 pixels, the ratios are 1.41 and 1.25, so the surface is 1420x800 with bars of 90 at
    // the left and right.
    const float scale = std::min(whole.width / design.width, whole.height / design.height);
    const Size size{std::round(design.width * scale), std::round(design.height * scale)};
    m_surface =
        Rect::of({std::floor((whole.width - size.width) / 2), std::floor((whole.height - size.height) / 2)}, size);
    Director::shared().setSurfaceSize(size);
    // OpenGL counts from the bottom, so this is the gap below the surface. It can be one pixel
    // more than the gap above, which is rounded down.
    Renderer::shared().setSurfaceOrigin({m_surface.x, whole.height - m_surface.top()});
}

Point Window::toDesign(int x, int y) const {
    // The half aims at the middle of the point. At 2 pixels per point and a left bar of 90, x =
    // 100 becomes pixel 201, which is 111 within the surface.
    return Director::shared().toDesign(Point{x + 0.5f, y + 0.5f} * pixelsPerPoint() - m_surface.origin());
}

void Window::setTextInputArea(const Rect& design) const {
    const float scale = m_surface.height / windowSize().height;
    const float points = 1 / pixelsPerPoint();
    // The y axis is flipped first, then design units become pixels, the bars are added, and the
    // sum becomes points, the unit SDL expects here.
    const Point corner = (m_surface.origin() + Point{design.x, windowSize().height - design.top()} * scale) * points;
    const Size size = design.size() * (scale * points);
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
                        static_cast<int>(size.height)};
    SDL_SetTextInputRect(&area);
}

void Window::present() const {
    if (!m_headless) SDL_GL_SwapWindow(m_window);
}
