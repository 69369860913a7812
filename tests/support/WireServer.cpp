/*
 * Plays the server's side of a TCP connection on the test's own thread, with calls that do not
 * wait for the client. A look first takes over the newest connection, then drains the socket into
 * one buffer, which is handed out raw or cut into messages by the frame reader. Heartbeats are
 * answered by walking over that buffer without removing anything, so an offset into it must be
 * reset whenever the buffer is emptied.
 */
#include "support/WireServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/config/Settings.h"
#include "net/FrameReader.h"
#include "proto/Transport.h"

namespace {

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void closeIfOpen(int& descriptor) {
    if (descriptor != -1) close(std::exchange(descriptor, -1));
}

}  // namespace

WireServer::WireServer()
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)),
      m_reader(std::make_unique<FrameReader>(Settings::shared()->transportKey)) {
    auto address = loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(m_listener, generic, size) == 0 && listen(m_listener, 8) == 0);
    // Port 0 let the system pick a free port; this reads back which one it was.
    getsockname(m_listener, generic, &size);
    m_port = ntohs(address.sin_port);
}

WireServer::~WireServer() {
    closeIfOpen(m_client);
    closeIfOpen(m_listener);
    for (int& descriptor : m_backlog) closeIfOpen(descriptor);
}

void WireServer::write(const Wire& bytes) {
    acceptNewest();
    // With MSG_NOSIGNAL a broken connection fails the expectation instead of killing the test with
    // SIGPIPE.
    EXPECT_EQ(::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

Wire WireServer::takeBytes() {
    readArrived();
    m_beatsSeen = 0;
    return std::exchange(m_unread, {});
}

void WireServer::answerHeartbeats() {
    // Called every frame, by tests too that count the frame's allocations.
    static const Wire heartbeat = Wire{0, 1}.framed();
    readArrived();
    // The client writes plain frames: a header that gives the payload's length, then the payload.
    while (m_unread.size() - m_beatsSeen >= sizeof(Proto::FrameHeader)) {
        // The length is stored low byte first: 0x2C 0x01 gives 300.
        const std::size_t length = m_unread[m_beatsSeen] | m_unread[m_beatsSeen + 1] << 8;
        const std::size_t end = m_beatsSeen + sizeof(Proto::FrameHeader) + length;
        // The frame has not arrived whole; the next call resumes at the same offset.
        if (end > m_unread.size()) return;
        if (std::equal(heartbeat.begin(), heartbeat.end(), m_unread.begin() + m_beatsSeen, m_unread.begin() + end)) {
            write(heartbeat);
        }
        m_beatsSeen = end;
    }
}

std::vector<Wire> WireServer::takeMessages() {
    const Wire bytes = takeBytes();
    std::vector<Wire> messages;
    for (Proto::Bytes rest = bytes; !rest.empty();) {
        const auto room = m_reader->freeSpace();
        // The bytes may exceed the reader's free space, so they go in by pieces, and the loop
        // below empties the reader after each one.
        const auto count = std::min(room.size(), rest.size());
        std::ranges::copy(rest.first(count), room.begin());
        m_reader->added(count);
        rest = rest.subspan(count);
        while (const auto message = m_reader->next()) {
            if (message->size() < sizeof(Proto::stProtoBase)) continue;
            // The time field at offset 2 is zeroed so that messages can be compared with a Wire
            // built by hand.
            messages.emplace_back(message->begin(), message->end()).u32(2, 0);
        }
    }
    return messages;
}

bool WireServer::isClientConnected() {
    acceptNewest();
    tcp_info info{};
    socklen_t size = sizeof info;
    // The kernel's state turns to close-wait when the client hangs up, so no read is needed to
    // notice it. Without a client the call fails and the answer is false.
    return getsockopt(m_client, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_ESTABLISHED;
}

void WireServer::cut() {
    // Draining first matters: closing a socket with unread bytes sends a reset instead of an
    // orderly end.
    takeBytes();
    closeIfOpen(m_client);
}

void WireServer::stopListening() {
    // A connection still in the queue would be reset along with the listener, so it is accepted
    // first.
    acceptNewest();
    closeIfOpen(m_listener);
}

void WireServer::ignoreConnections() {
    // A listener whose queue is full drops what else arrives.
    listen(m_listener, 0);
    const auto address = loopback(m_port);
    m_backlog.push_back(socket(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(connect(m_backlog.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

void WireServer::readArrived() {
    acceptNewest();
    std::uint8_t chunk[4096];
    // An accepted socket does not inherit the listener's non-blocking mode on Linux, hence the
    // flag.
    for (ssize_t count; (count = recv(m_client, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
        m_unread.insert(m_unread.end(), chunk, chunk + count);
    }
}

void WireServer::acceptNewest() {
    // Runs until the queue is empty, so the last connection wins; half a frame from the one before
    // must not run into its bytes.
    for (int accepted; (accepted = accept(m_listener, nullptr, nullptr)) != -1;) {
        closeIfOpen(m_client);
        m_client = accepted;
        m_reader->clear();
        m_unread.clear();
        m_beatsSeen = 0;
        const int on = 1;
        setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
}
