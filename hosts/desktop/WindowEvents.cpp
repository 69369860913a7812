/*
 * Takes events from SDL's queue and passes each to the part of the game that it concerns. pump()
 * waits for the first event and drains the rest through handle(), which sends text to the shared
 * keyboard, unfinished input method text to the input line and mouse positions, converted by the
 * window, to the input dispatcher. In the other direction, the keyboard's notifications switch
 * SDL's text input on and off.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>

#include "engine/scene/Director.h"

using namespace engine;

namespace {

void pasteFirstLine() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    // Only the first line is typed, since a line feed is what the Enter key sends: "abc\ndef"
    // gives "abc". Text that starts with a line break gives nothing.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty()) Keyboard::shared().typed(line);
}

}  // namespace

WindowEvents::WindowEvents(Window& window, InputLine& inputLine) : m_window(window), m_inputLine(inputLine) {
    m_keyboardShown = Notifications::subscribe(kKeyboardShown, [this] {
        SDL_StartTextInput();
        m_window.setTextInputArea(Keyboard::shared().area());
    });
    m_keyboardHidden = Notifications::subscribe(kKeyboardHidden, SDL_StopTextInput);
}

void WindowEvents::pump(std::chrono::milliseconds limit) {
    SDL_Event event;
    // Only the first call waits; the rest poll, so `limit` is spent at most once. A limit of 0
    // handles what is queued and returns.
    for (bool isThere = SDL_WaitEventTimeout(&event, limit.count()); isThere; isThere = SDL_PollEvent(&event)) {
        handle(event);
    }
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closeRequested = true; return;
        case SDL_WINDOWEVENT: return handleWindow(event.window.event);
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_TEXTEDITING: return m_inputLine.setComposition(event.edit.text);
        // The finished text replaces the composition, which is cleared first so that the two do
        // not show together.
        case SDL_TEXTINPUT: m_inputLine.setComposition(""); return Keyboard::shared().typed(event.text.text);
        case SDL_MOUSEMOTION: return handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.x, event.button.y);
    }
}

void WindowEvents::handleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return m_window.fitSurface();
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        // A minimised window may come back maximised, so both events count as its return.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setMinimised(false);
    }
}

void WindowEvents::setMinimised(bool minimised) {
    // Only a change is reported: maximising a window that was already showing calls nothing.
    if (std::exchange(m_minimised, minimised) != minimised && onMinimised) onMinimised(minimised);
}

void WindowEvents::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Backspace is handled before the test for repeats, so holding it keeps deleting. The keys
    // below act once for each press.
    if (key == SDLK_BACKSPACE) return Keyboard::shared().backspacePressed();
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE) pressBack();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Keyboard::shared().typed("\n");
    if (key == SDLK_APPLICATION) Director::shared().input().menuKey();
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) pasteFirstLine();
}

void WindowEvents::handleMouse(TouchPhase phase, int x, int y) {
    const Point point = m_window.toDesign(x, y);
    const bool isOnGame =
        Rect::of({}, windowSize()).contains(point) && !(m_inputLine.isVisible() && m_inputLine.box().contains(point));
    // The dispatcher passes over the moves and the end of a touch that never began.
    if (phase != TouchPhase::Began || isOnGame) Director::shared().input().touch(phase, point);
}
