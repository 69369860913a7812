// Turns the bytes of a connection back into messages, undoing frames, compression, envelopes and bundles.
// Either end of a connection can use it. What is malformed is logged and skipped.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "net/FrameWriter.h"

class FrameReader {
public:
    /// `key` opens envelopes.
    explicit FrameReader(std::string key = {}) : m_key(std::move(key)) {}
    void setKey(std::string key) { m_key = std::move(key); }

    /// Where the next bytes go; say how many came with added(). Empty when a frame is too long ever to complete.
    std::span<std::uint8_t> freeSpace();
    void added(std::size_t count) { m_end += count; }

    /// The next complete message, at least two bytes long. It stays valid until the next call of next() or
    /// freeSpace(), also across clear().
    std::optional<Proto::Bytes> next();
    void clear();

private:
    using Buffer = std::array<std::uint8_t, kFrameBufferSize>;

    std::optional<Proto::Bytes> nextPayload();
    std::optional<Proto::Bytes> nextBundleItem();
    std::optional<Proto::Bytes> openEnvelope(Proto::Bytes payload);
    void openBundle(Proto::Bytes message);

    std::string m_key;
    Buffer m_received;
    std::size_t m_begin = 0;  // Frames are read where they lie, so a long read costs no copying.
    std::size_t m_end = 0;
    Proto::Bytes m_bundleRest;
    Buffer m_payload;
    Buffer m_plainText;
    Buffer m_bundleBody;
};
