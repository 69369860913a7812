// The fixture of tests that talk to the session: the game's services, three servers on loopback, and empty scenes.
// The routes to the screens only note that they were called.
#pragma once

#include "common/SceneManager.h"
#include "state/DataManager.h"
#include "support/EventRecorder.h"
#include "support/Stage.h"
#include "support/WebServer.h"
#include "support/WireServer.h"

class SessionStage : public Stage {
protected:
    static constexpr int kOwnId = 1001;
    static constexpr int kSessionKey = 0x5E551011;
    static constexpr int kOwnChips = 100'000;

    SessionStage();

    /// The role data of account "u1001", who is called "tom".
    static Wire roleData();
    /// Up to the main menu, leaving nothing recorded.
    void logIn();
    /// Enters a room and goes to the table scene, leaving nothing recorded. The blinds are 50 and 100, the buy-in
    /// 4,000 to 20,000.
    void enterRoom(int roomId = 1, int serverType = 1, int capacity = 9);

    /// Each runs frames until the message is handled and what it led to has been sent.
    void fromLogin(const Wire& message) { deliver(loginServer, message); }
    void fromRoom(const Wire& message) { deliver(roomServer, message); }
    void settle() { driver.step(3 / 26.); }

    /// Writes the room server's address at `offset`, and its port behind those twenty bytes.
    Wire withRoomServer(Wire message, int offset) const;
    /// What every request to enter a room begins with.
    static Wire visit(int function, int size, int sessionKey = kSessionKey);
    static void setSwitch(std::string_view name, bool on);

    /// What has happened since the last look.
    std::vector<std::string> takeRouteCalls() { return std::exchange(m_routeCalls, {}); }
    std::vector<int> takeEventIds();

    DataManager& state = clientState();
    WireServer loginServer;
    WireServer roomServer;
    WebServer web;
    EventRecorder events;
    /// The table's messages are held while this is set; going to the loading scene to join sets it.
    bool isJoining = false;

private:
    void deliver(WireServer& server, const Wire& message);
    void recordRoutes();

    std::vector<std::string> m_routeCalls;
};
