/*
 * Keeps one non-blocking TCP connection alive and moves framed messages through it. connect()
 * starts the handshake and registers the socket with SocketHandler, whose call of service() queues
 * heartbeats, checks the time limits, reads and then writes. Outgoing messages collect in m_writer
 * until the descriptor is writable; incoming bytes collect in m_reader until a message is
 * complete. Time-outs and a closed peer end in onError(), which closes the connection and leaves
 * the reason for the next frame. A listener may close or reopen the connection in mid-call, so
 * m_generation tells whether it is still the same one.
 */
#include "net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/config/Settings.h"
#include "common/events/EventManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/QxTiger.h"
#include "net/SocketHandler.h"

namespace {

constexpr float kHeartbeatSeconds = 20;
constexpr int kConnectTimeOutSeconds = 20;
// Has to stay above kHeartbeatSeconds: on a quiet line the answer to the beat of second 20 must
// arrive before second 30 to keep the connection.
constexpr int kSilenceTimeOutSeconds = 30;

/// The numbers by which the log tells the ways to fail apart.
enum LogReason {
    kConnectTimedOut = 1,
    kSilence = 2,
    kErrorWhenWritable = 3,
    kException = 4,
    kWroteNothing = 5,
    kPayloadTooLong = 6,
    kReadError = 7,
    kPeerClosed = 8,
};

/// Writes the seconds since the previous send, on whichever connection, into the header.
void stampTime(std::span<std::uint8_t> message) {
    // Empty until the first send, which therefore writes 0.
    static std::optional<std::int64_t> previousSend;
    const auto now = engine::Clock::unixSeconds();
    const auto elapsed = static_cast<std::uint32_t>(now - previousSend.value_or(now));
    previousSend = now;
    std::memcpy(&message[offsetof(Proto::stProtoBase, clientTime)], &elapsed, sizeof elapsed);
}

bool isBusy() {
    return errno == EINPROGRESS || errno == EAGAIN;
}

bool setNonBlocking(int descriptor) {
    // Reads the flags first, so that adding O_NONBLOCK keeps the others.
    const int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) != -1;
}

bool startConnecting(int descriptor, const std::string& ip, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    // Rejects a port that the cast above would have wrapped, such as 70000 to 4464, and a host
    // name, which inet_pton does not resolve.
    if (!std::in_range<std::uint16_t>(port) || inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) return false;
    return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || isBusy();
}

}  // namespace

TcpSocket::~TcpSocket() {
    disconnect();
    // The handler holds plain pointers, so this one must leave its list before the object is gone.
    SocketHandler::sharedSocketHandler()->removeSocket(this);
}

bool TcpSocket::connect(const std::string& ip, int port) {
    const auto fail = [this](std::string_view why) {
        engine::log::warning("[socket] {}", why);
        disconnect();
        return false;
    };
    disconnect();
    m_ip = ip;
    m_port = port;
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_descriptor == -1) return fail("Invalid Socket!");
    if (!setNonBlocking(m_descriptor)) return fail("Failed to set socket in nonblocking mode!");
    // A frame's messages already leave in one write; holding it back for more would only delay an action.
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!startConnecting(m_descriptor, ip, port)) return fail("Failed to connect to server!");

    // Even a handshake that completes at once waits here for onWritable(), the one place that
    // moves on to Connected.
    m_state = State::Connecting;
    m_connectStartedAt = engine::Clock::unixSeconds();
    m_reader.setKey(Settings::shared()->transportKey);
    SocketHandler::sharedSocketHandler()->addSockect(this);
    return true;
}

void TcpSocket::disconnect() {
    if (m_descriptor != -1) {
        shutdown(m_descriptor, SHUT_RDWR);
        close(std::exchange(m_descriptor, -1));
    }
    // Runs even when nothing was open, so a failed connect() changes the number too.
    ++m_generation;
    m_state = State::Closed;
    m_heartbeatSentAt.reset();
    m_secondsSinceHeartbeat = 0;
    m_writer.clear();
    m_reader.clear();
}

bool TcpSocket::send(Proto::Bytes message, bool encrypt) {
    if (message.size() < sizeof(Proto::stProtoBase)) {
        engine::log::error("send socket length error: {}", message.size());
        return false;
    }
    // Connecting is good enough: the message waits in m_writer until the handshake is done.
    if (m_state == State::Closed) {
        engine::log::info("[socket] not connected; message ({}, {}) is not sent", message[0], message[1]);
        return false;
    }
    static std::vector<std::uint8_t> stamped;
    stamped.assign(message.begin(), message.end());
    stampTime(stamped);
    if (!encrypt) return sendBuffer(stamped);

    if (sizeof(Proto::stEnvelope) + QxTiger::paddedLength(message.size()) > kMaxPayloadSize) {
        engine::log::warning("TcpSocket::send: {} bytes are too many to encrypt", message.size());
        return sendBuffer(stamped);
    }
    const auto envelope = FrameWriter::envelope(stamped, Settings::shared()->transportKey);
    // The envelope passes through send() unencrypted and is stamped as well. With the previous
    // send at 100 and this one at 107, the message inside carries 7 and the envelope 0, if the
    // second has not changed.
    return envelope && send(*envelope);
}

bool TcpSocket::sendBuffer(Proto::Bytes payload) {
    // An oversized payload ends the connection, while a full buffer below costs just this message.
    if (payload.size() > kMaxPayloadSize) {
        onError(kPayloadTooLong, SocketError::Broken);
        return false;
    }
    if (m_writer.append(payload)) return true;
    engine::log::warning("[socket] the send buffer is full; message ({}, {}) is not sent", payload[0], payload[1]);
    return false;
}

void TcpSocket::service(float seconds, Readiness ready) {
    // A listener called by receive() may reconnect. The readiness flags then belong to the old
    // descriptor, and the changed generation keeps them from being applied to the new one.
    const unsigned generation = m_generation;
    beatHeart(seconds);
    if (!checkTimeOuts()) return;
    if (ready.readable && isConnected()) receive();
    if (ready.writable && generation == m_generation) onWritable();
    if (ready.exceptional && generation == m_generation) onError(kException, SocketError::Broken);
}

void TcpSocket::beatHeart(float seconds) {
    if (!isConnected()) return;
    m_secondsSinceHeartbeat += seconds;
    if (m_secondsSinceHeartbeat < kHeartbeatSeconds) return;
    // Starts again from zero instead of subtracting, so one very long frame yields a single beat.
    m_secondsSinceHeartbeat = 0;
    m_heartbeatSentAt = engine::Clock::unixSeconds();
    sendBuffer(Proto::bytesOf(Proto::stClientHeartbeat()));
}

bool TcpSocket::checkTimeOuts() {
    const auto now = engine::Clock::unixSeconds();
    if (isConnecting() && now >= m_connectStartedAt + kConnectTimeOutSeconds) {
        onError(kConnectTimedOut, SocketError::ConnectTimedOut);
    } else if (isConnected() && now >= m_lastReceivedAt + kSilenceTimeOutSeconds) {
        onError(kSilence, SocketError::Silence);
    }
    return m_state != State::Closed;
}

void TcpSocket::onWritable() {
    // A handshake that failed also makes the descriptor writable; SO_ERROR holds its outcome and
    // must be read before the state becomes Connected.
    int pendingError = 0;
    socklen_t size = sizeof pendingError;
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pendingError, &size) == -1) pendingError = errno;
    if (pendingError != 0) return onError(kErrorWhenWritable, SocketError::Broken, pendingError);
    if (isConnecting()) onConnect();
    flush();
}

void TcpSocket::onConnect() {
    m_state = State::Connected;
    // Starts the silence limit at the handshake, before anything has been received.
    m_lastReceivedAt = engine::Clock::unixSeconds();
}

void TcpSocket::flush() {
    while (isConnected() && !m_writer.queued().empty()) {
        const auto queued = m_writer.queued();
        const auto sent = ::send(m_descriptor, queued.data(), queued.size(), MSG_NOSIGNAL);
        if (sent < 0) return;
        if (sent == 0) return onError(kWroteNothing, SocketError::Broken);
        // The system may take a part: of 1000 queued bytes with 600 taken, the other 400 stay
        // first in the queue.
        m_writer.consume(sent);
    }
}

void TcpSocket::receive() {
    const auto room = m_reader.freeSpace();
    // A reader without free space gives 0 as well and ends the connection like a closed peer.
    const auto count = room.empty() ? 0 : recv(m_descriptor, room.data(), room.size(), 0);
    if (count < 0) return engine::log::warning("socket error reason {}...err: {}", int(kReadError), int(errno));
    if (count == 0) return onError(kPeerClosed, SocketError::Broken);

    m_lastReceivedAt = engine::Clock::unixSeconds();
    m_reader.added(count);
    // A handler that closes or reopens the connection empties the reader, which ends the loop.
    while (const auto message = m_reader.next()) deliver(*message);
}

void TcpSocket::deliver(Proto::Bytes message) {
    const auto id = Proto::idOf(message);
    if (id == Proto::stServerHeartbeat::id) {
        sendBuffer(Proto::bytesOf(Proto::stServerHeartbeat()));
    } else if (id == Proto::stClientHeartbeat::id) {
        const auto now = engine::Clock::unixSeconds();
        // A beat sent at 100 and answered at 103 reports 3. The exchange uses up the start time,
        // so a further answer without a new beat reports 0.
        postEvent(Event::HeartbeatAnswered, now - std::exchange(m_heartbeatSentAt, std::nullopt).value_or(now));
    } else if (m_listener) {
        m_listener->onReceiveData(message);
    }
}

void TcpSocket::onError(int logReason, SocketError error, int systemError) {
    engine::log::warning("socket error reason {}...err: {}", logReason, systemError);
    // A plain disconnect() records no reason; the assignment after it is what makes this ending an
    // error to report.
    disconnect();
    SocketHandler::s_nShutDownReason = error;
}
