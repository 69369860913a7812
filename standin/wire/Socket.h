// A non-blocking TCP socket on the loopback, which closes with its owner.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace standin {

class Socket {
public:
    Socket() = default;
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Socket();

    /// On a free port. Closed, with an error in the log, when the system refuses.
    static Socket listen();

    explicit operator bool() const { return m_descriptor >= 0; }
    std::uint16_t port() const;
    /// Closed when nobody is waiting.
    Socket accept() const;

    /// These two give the number of bytes, which is 0 when they would have to wait, and nothing once the link is down.
    std::optional<std::size_t> read(std::span<std::uint8_t> room) const;
    std::optional<std::size_t> write(std::span<const std::uint8_t> bytes) const;

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    void enableOption(int option) const;

    int m_descriptor = -1;
};

}  // namespace standin
