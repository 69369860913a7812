// The far end of one game connection, on a free loopback port. It does nothing by itself: the test runs frames, then
// looks at what arrived or writes an answer.
#pragma once

#include <memory>
#include <vector>

#include "support/Wire.h"

class FrameReader;

class WireServer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    WireServer();
    ~WireServer();

    int port() const { return m_port; }

    void write(const Wire& bytes);
    void send(const Wire& message) { write(message.framed()); }

    /// What the client has written since the last look, as it travelled.
    Wire takeBytes();
    /// The same as messages, without heartbeats and with their time fields zeroed.
    std::vector<Wire> takeMessages();
    /// Echoes each heartbeat that the client has sent since the last look, as a live server does; what else arrived
    /// waits for the next look.
    void answerHeartbeats();

    bool isClientConnected();
    /// Closes the connection; the client may connect again.
    void cut();
    /// Refuses further connections.
    void stopListening();
    /// Leaves further attempts to connect without any answer.
    void ignoreConnections();

private:
    void acceptNewest();
    /// Reads what has arrived into `m_unread`.
    void readArrived();

    int m_listener;
    int m_port = 0;
    int m_client = -1;
    std::vector<int> m_backlog;
    std::unique_ptr<FrameReader> m_reader;
    Wire m_unread;
    /// Where answerHeartbeats() has got to in `m_unread`.
    std::size_t m_beatsSeen = 0;
};
