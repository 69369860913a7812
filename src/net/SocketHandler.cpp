/*
 * Polls the registered open sockets once per frame without waiting, then lets each of them do its
 * work. A pending shutdown reason goes to the session first and takes up that whole frame.
 */
#include "net/SocketHandler.h"

#include <algorithm>

#include "common/Routes.h"
#include "engine/core/Log.h"

SocketHandler* SocketHandler::sharedSocketHandler() {
    static auto* instance = new SocketHandler;
    return instance;
}

SocketHandler::SocketHandler() {
    m_timers.everyFrame("poll", [this](float seconds) { update(seconds); });
}

void SocketHandler::addSockect(TcpSocket* socket) {
    // A socket listed twice would be serviced twice per frame.
    if (std::ranges::count(m_sockets, socket) == 0) m_sockets.push_back(socket);
}

void SocketHandler::removeSocket(TcpSocket* socket) {
    std::erase(m_sockets, socket);
}

void SocketHandler::disAllSockets() {
    for (auto* socket : m_sockets) socket->disconnect();
    // Drops any pending reason, so that update() does not report it after this call.
    s_nShutDownReason = SocketError::None;
}

void SocketHandler::checkNetNormal() const {
    engine::log::debug("checknet normal...");
}

void SocketHandler::update(float seconds) {
    if (s_nShutDownReason != SocketError::None) {
        // The reason is cleared before the call, so one that is set during the call is kept for
        // the next frame.
        routes().session.onSocketError(static_cast<int>(std::exchange(s_nShutDownReason, SocketError::None)));
        return;
    }
    if (!pollOpenSockets()) return;
    for (std::size_t i = 0; i < m_polled.size(); ++i) {
        const auto [socket, generation] = m_polled[i];
        // An earlier service() may have removed or reopened this socket. The list is checked first
        // so that a removed pointer is not followed; a changed generation means the events belong
        // to an earlier connection.
        if (std::ranges::count(m_sockets, socket) == 0 || socket->m_generation != generation) continue;
        const int events = m_requests[i].revents;
        // Called even when no event came, so time still reaches the socket. Hang-ups and errors
        // count as readable.
        socket->service(seconds, {.readable = (events & (POLLIN | POLLHUP | POLLERR)) != 0,
                                  .writable = (events & (POLLOUT | POLLERR)) != 0,
                                  .exceptional = (events & (POLLPRI | POLLNVAL)) != 0});
    }
}

bool SocketHandler::pollOpenSockets() {
    m_polled.clear();
    m_requests.clear();
    for (auto* socket : m_sockets) {
        if (socket->getSocket() == -1) continue;
        // Both lists grow together, so index i means the same socket in each.
        m_polled.push_back({socket, socket->m_generation});
        m_requests.push_back({socket->getSocket(), POLLIN | POLLOUT | POLLPRI});
    }
    if (m_requests.empty()) return false;
    if (poll(m_requests.data(), m_requests.size(), 0) != -1) return true;
    engine::log::warning("[socket] select error!");
    return false;
}
