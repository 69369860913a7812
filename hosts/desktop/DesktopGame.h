// The whole game on the desktop: window, sound, input line, the stand-in for Java, and the driver.
// The program and the tests that play through the game share it.
#pragma once

#include <iosfwd>
#include <memory>

#include "desktop/InputLine.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "desktop/driver/Driver.h"
#include "desktop/java/JavaStandIn.h"
#include "engine/host/Audio.h"

class WindowEvents;

namespace standin {
class Servers;
}

/// The folders, the settings and the seed are set before it is made. Headless, it leaves the installed audio alone.
class DesktopGame {
public:
    explicit DesktopGame(const Options& options = {.headless = true, .drive = true});
    ~DesktopGame();

    /// Starts the stand-in servers in this process and points the settings at them. Call it before launch().
    standin::Servers& startServers(const std::string& siteFolder, std::uint32_t seed);
    /// Starts the game and puts its first scene on stage.
    void launch();
    /// Runs frames in real time until the window is closed.
    void play();
    /// Answers the driver's commands until they end or say "quit".
    void serve(std::istream& commands, std::ostream& answers);

    Driver& driver() { return m_driver; }
    JavaStandIn& java() { return m_java; }

private:
    bool isCloseRequested() const;
    void sleepUntil(std::chrono::steady_clock::time_point time);
    void show();

    Window m_window;
    engine::Ref<InputLine> m_inputLine = engine::make<InputLine>();
    std::unique_ptr<WindowEvents> m_events;  // Null when headless, like the audio.
    std::unique_ptr<engine::Audio> m_audio;
    std::unique_ptr<standin::Servers> m_servers;
    JavaStandIn m_java;
    Driver m_driver;
};
