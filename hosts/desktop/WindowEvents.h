// Turns the window's events into the game's: the mouse is the finger, Esc the back key, typing goes to the input line.
#pragma once

#include <chrono>
#include <functional>

#include "desktop/InputLine.h"
#include "desktop/Window.h"
#include "engine/core/Notifications.h"

union SDL_Event;

class WindowEvents {
public:
    WindowEvents(Window& window, InputLine& inputLine);

    /// Sleeps until there is an event or `limit` has passed, then handles all that there are.
    void pump(std::chrono::milliseconds limit = {});
    bool isCloseRequested() const { return m_closeRequested; }

    /// Hears when the window is minimised, and when it comes back.
    std::function<void(bool minimised)> onMinimised;

private:
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    void handleKey(const SDL_Event& event);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void setMinimised(bool minimised);

    Window& m_window;
    InputLine& m_inputLine;
    engine::Notifications::Subscription m_keyboardShown;
    engine::Notifications::Subscription m_keyboardHidden;
    bool m_minimised = false;
    bool m_closeRequested = false;
};
