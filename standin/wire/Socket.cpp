/*
 * Polls a loopback TCP connection without ever blocking. listen() opens the port, accept() hands
 * out one waiting link, and read() and write() pass their counts through outcomeOf(), so a caller
 * sees progress, "try later" or a lost link. Partial transfers are normal, and the caller keeps
 * the rest.
 */
#include "standin/wire/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"

namespace standin {
namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// A count of 0 from recv is the peer's orderly close, so it ends the link as an error does. An
// empty buffer would give 0 as well, so callers must pass room for at least one byte.
std::optional<std::size_t> outcomeOf(ssize_t count) {
    if (count > 0) return count;
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return std::nullopt;
}

}  // namespace

Socket::~Socket() {
    if (*this) close(m_descriptor);
}

Socket Socket::listen() {
    Socket listener(socket(AF_INET, SOCK_STREAM | kFlags, 0));
    // The port stays 0, which lets the system pick a free one; port() asks for it afterwards.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener.m_descriptor, SOMAXCONN) == 0) {
        return listener;
    }
    engine::log::error("stand-in: cannot listen on the loopback: {}", std::strerror(errno));
    return {};
}

std::uint16_t Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Socket Socket::accept() const {
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
    // are given again.
    Socket link(*this ? accept4(m_descriptor, nullptr, nullptr, kFlags) : -1);
    if (link) link.enableOption(TCP_NODELAY);
    return link;
}

std::optional<std::size_t> Socket::read(std::span<std::uint8_t> room) const {
    const auto count = outcomeOf(recv(m_descriptor, room.data(), room.size(), 0));
    // A delayed acknowledgement would hold the peer's next small write back by wall-clock time.
    if (count > 0u) enableOption(TCP_QUICKACK);
    return count;
}

std::optional<std::size_t> Socket::write(std::span<const std::uint8_t> bytes) const {
    // Without MSG_NOSIGNAL, writing to a link that the peer has closed would raise SIGPIPE and end
    // the process.
    return outcomeOf(send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

void Socket::enableOption(int option) const {
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, option, &on, sizeof on);
}

}  // namespace standin
