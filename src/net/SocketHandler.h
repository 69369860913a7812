// The poller: serves every connection once a frame, and reports a broken one at the start of the next frame.
#pragma once

#include <poll.h>

#include <vector>

#include "engine/core/Timers.h"
#include "net/TcpSocket.h"

class SocketHandler {
public:
    static SocketHandler* sharedSocketHandler();

    void addSockect(TcpSocket* socket);
    void removeSocket(TcpSocket* socket);
    /// Also forgets an error that has not been reported yet.
    void disAllSockets();
    void checkNetNormal() const;

    /// The error that the next frame hands to the session.
    static inline SocketError s_nShutDownReason = SocketError::None;

private:
    struct Polled {
        TcpSocket* socket;
        unsigned generation;
    };

    SocketHandler();

    void update(float seconds);
    bool pollOpenSockets();

    std::vector<TcpSocket*> m_sockets;
    // A snapshot, because handlers open and close connections during the walk. The two lists run in step.
    std::vector<Polled> m_polled;
    std::vector<pollfd> m_requests;
    engine::Timers m_timers;
};
