// Turns messages into frames and queues them until a socket takes them. Either end of a connection can use it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "proto/Transport.h"

/// The most that is ever queued, received at once or unpacked.
inline constexpr std::size_t kFrameBufferSize = 65'535;
inline constexpr std::size_t kMaxPayloadSize = kFrameBufferSize - sizeof(Proto::FrameHeader);

class FrameWriter {
public:
    /// Compresses a long payload. False, with nothing queued, when the frame does not fit.
    bool append(Proto::Bytes payload);

    Proto::Bytes queued() const { return {m_queue.data(), m_queued}; }
    /// Drops the bytes that have been sent.
    void consume(std::size_t count);
    void clear() { m_queued = 0; }

    /// The payload that carries `message` under DES; nothing when the key is unusable.
    static std::optional<std::vector<std::uint8_t>> envelope(Proto::Bytes message, std::string_view key);
    /// The payload that carries several messages.
    static std::vector<std::uint8_t> bundle(std::span<const std::vector<std::uint8_t>> messages, bool compressed);

private:
    std::array<std::uint8_t, kFrameBufferSize> m_queue;
    std::size_t m_queued = 0;
    std::array<std::uint8_t, kMaxPayloadSize> m_compressed;
};
