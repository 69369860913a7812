/*
 * Puts the game into a window, or runs it without one, and drives its frames. play() paces them by
 * the real clock, while serve() lets the commands it reads set the pace. Both stop when the window
 * is closed or the director has ended. Without a window m_events stays null, and that null is what
 * turns off drawing, event handling and close requests.
 */
#include "desktop/DesktopGame.h"

#include <iostream>
#include <thread>

#include "app/AppDelegate.h"
#include "common/config/Settings.h"
#include "desktop/MixerAudio.h"
#include "desktop/WindowEvents.h"
#include "desktop/driver/DriveProtocol.h"
#include "engine/core/Clock.h"
#include "standin/Servers.h"

using engine::Director;
using Seconds = std::chrono::duration<float>;
using std::chrono::steady_clock;

DesktopGame::DesktopGame(const Options& options) : m_window(options.size, options.headless) {
    // A clock that is already set is kept; otherwise a driven game starts from the present time.
    if (options.drive && !engine::Clock::isSet()) engine::Clock::set(engine::Clock::unixSeconds());
    Director::shared().setOverlay(m_inputLine);
    if (options.headless) return;
    m_audio = std::make_unique<MixerAudio>();
    m_events = std::make_unique<WindowEvents>(m_window, *m_inputLine);
    m_events->onMinimised = [](bool minimised) {
        minimised ? AppDelegate::enterBackground() : AppDelegate::enterForeground();
    };
}

DesktopGame::~DesktopGame() {
    AppDelegate::shutDown();
    // Takes the input line off the stage before the members are destroyed.
    Director::shared().setOverlay(nullptr);
}

standin::Servers& DesktopGame::startServers(const std::string& siteFolder, std::uint32_t seed) {
    m_servers = std::make_unique<standin::Servers>(siteFolder, seed);
    Settings::shared()->useWebServer(m_servers->web().url());
    // The servers move on only when the driver's hooks run, as play() does before each update.
    m_driver.beforeEachFrame([this] { m_servers->step(); });
    m_java.onPaid = [this] { m_servers->confirmPayment(); };
    return *m_servers;
}

void DesktopGame::launch() {
    AppDelegate::launch(m_window.pixelSize());
    m_java.announceStart();
    Director::shared().update(0);
}

void DesktopGame::play() {
    Director& director = Director::shared();
    const auto interval = std::chrono::duration_cast<steady_clock::duration>(Seconds(director.frameInterval()));
    auto previous = steady_clock::now();
    for (auto due = previous; !isCloseRequested() && !director.hasEnded(); sleepUntil(due)) {
        const auto now = steady_clock::now();
        m_driver.runHooks();
        // exchange() gives the start of the previous frame and stores this one's, so the update
        // gets the time that really passed. A paused game is still updated, only not drawn.
        director.update(Seconds(now - std::exchange(previous, now)).count());
        if (!director.isPaused()) show();
        // Frames that were missed are not made up for.
        due = std::max(due + interval, steady_clock::now());
    }
}

void DesktopGame::serve(std::istream& commands, std::ostream& answers) {
    DriveProtocol protocol(m_driver);
    // The game may end the application too, as a notice's button does.
    const auto hasEnded = [] { return Director::shared().hasEnded(); };
    // getline comes last, so a game that has ended does not wait for another command.
    for (std::string line; !protocol.hasQuit() && !isCloseRequested() && !hasEnded() && std::getline(commands, line);) {
        answers << protocol.answer(line) << std::endl;
        if (m_events) m_events->pump();
        show();
    }
}

bool DesktopGame::isCloseRequested() const {
    return m_events && m_events->isCloseRequested();
}

void DesktopGame::sleepUntil(steady_clock::time_point time) {
    if (!m_events) return std::this_thread::sleep_until(time);
    do {
        const auto left = std::max(time - steady_clock::now(), steady_clock::duration::zero());
        // Rounded up, since 0.4 ms rounded down would be a wait of 0 and the loop would spin.
        // Events are pumped once even when the time has already passed.
        m_events->pump(std::chrono::ceil<std::chrono::milliseconds>(left));
    } while (steady_clock::now() < time);
}

void DesktopGame::show() {
    if (!m_events) return;
    Director::shared().draw();
    m_window.present();
}
