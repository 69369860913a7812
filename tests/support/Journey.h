// The fixture of tests that play the whole game: the headless desktop host, the stand-in for Java, the stand-in servers
// and the driver. docs/standin.md shows how to set a scene with them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/DesktopGame.h"
#include "standin/Servers.h"
#include "support/LogSecrets.h"
#include "support/RecordingAudio.h"
#include "support/Screens.h"

/// The servers run from the start and the game from launch() or logIn(), so a test can prepare them in between.
/// A step that does not get where it should throws a Driver::Error, which ends the test with its reason.
class Journey : public testing::Test {
protected:
    static constexpr float kHeight = 640;

    explicit Journey(float width = 1136, std::uint32_t seed = 1);

    void launch();
    /// Launches if need be, and goes through the channel's login and the login server's to the main menu.
    void logIn();
    /// Logs in if need be, sends the quick-start request, and waits until the player sits.
    void sitDown();
    /// The same at a prepared table.
    void sitDown(standin::TableSetup setup);

    /// Runs frames until the condition holds. `what` names it in the failure.
    void waitFor(std::string_view what, const std::function<bool()>& condition, double gameSeconds = 30);
    void waitForText(std::string_view text, double gameSeconds = 30);
    /// Until the client knows that the player is to act.
    void waitForOwnTurn();
    /// Until the client has the settlement of the running hand, or of the next one. Its animation starts then.
    void waitForSettlement();

    /// The server's side of the table that the player is at.
    standin::Table& table();

    /// No line of the log may hold one of these, nor the salt or a key of the settings, nor a session key, nor a room's
    /// password or one typed into a password field.
    std::vector<std::string> secrets = LogSecrets::standInTokens();
    void TearDown() override;

    RecordingAudio audio;
    DesktopGame game;
    standin::Servers& servers;
    Driver& driver = game.driver();
    JavaStandIn& java = game.java();

private:
    bool m_isLaunched = false;
};
