/*
 * Builds frames at the end of a fixed queue, while consume() takes sent bytes off its front.
 * envelope() and bundle() touch no queue: they return a payload that the caller can wrap further
 * or pass to append().
 */
#include "net/FrameWriter.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Log.h"
#include "net/QxTiger.h"

namespace {

// A payload of 99 bytes goes out plain, one of 100 is compressed.
constexpr std::size_t kShortestCompressed = 100;

std::optional<Proto::Bytes> compressInto(std::span<std::uint8_t> room, Proto::Bytes bytes) {
    uLongf length = room.size();
    const int code = compress(room.data(), &length, bytes.data(), bytes.size());
    if (code == Z_OK) return room.first(length);
    engine::log::warning("compress send data error! {}", code);
    return std::nullopt;
}

}  // namespace

bool FrameWriter::append(Proto::Bytes payload) {
    if (payload.size() > kMaxPayloadSize) return false;
    Proto::FrameHeader header;
    if (payload.size() >= kShortestCompressed) {
        // If compression fails, for instance because the result outgrows m_compressed, the payload
        // goes out plain and unflagged.
        if (const auto compressed = compressInto(m_compressed, payload)) {
            payload = *compressed;
            header.flags = Proto::FrameHeader::kCompressed;
        }
    }
    // The cast loses nothing, as either form of the payload is at most kMaxPayloadSize long.
    header.length = static_cast<std::uint16_t>(payload.size());
    // Checked before the first write, so a refused frame leaves the queue as it was.
    if (m_queued + sizeof header + payload.size() > m_queue.size()) return false;

    std::memcpy(&m_queue[m_queued], &header, sizeof header);
    std::ranges::copy(payload, m_queue.begin() + m_queued + sizeof header);
    m_queued += sizeof header + payload.size();
    return true;
}

void FrameWriter::consume(std::size_t count) {
    // `count` must not exceed m_queued, or the unsigned subtraction wraps. With 300 bytes queued
    // and 120 sent, 180 move to the front.
    m_queued -= count;
    std::memmove(m_queue.data(), m_queue.data() + count, m_queued);
}

std::optional<std::vector<std::uint8_t>> FrameWriter::envelope(Proto::Bytes message, std::string_view key) {
    // Sized to hold the padding too, which leaves a short key as the only way to fail.
    std::vector<std::uint8_t> cipherText(QxTiger::paddedLength(message.size()));
    const auto status = QxTiger::gpDESEncrypt(cipherText, message, key).status;
    if (status == QxTiger::Status::Ok) return Proto::pack(Proto::stEnvelope(), cipherText);
    engine::log::warning("enc data error! {}", static_cast<int>(status));
    return std::nullopt;
}

std::vector<std::uint8_t> FrameWriter::bundle(std::span<const std::vector<std::uint8_t>> messages, bool compressed) {
    std::vector<std::uint8_t> body;
    for (const auto& message : messages) {
        // Each item is preceded by its length in two bytes, so a message can have at most 65,535
        // bytes.
        const auto length = std::bit_cast<std::array<std::uint8_t, 2>>(Proto::BundleItemLength(message.size()));
        body.insert(body.end(), length.begin(), length.end());
        body.insert(body.end(), message.begin(), message.end());
    }
    std::vector<std::uint8_t> room(compressBound(body.size()));
    const auto smaller = compressed ? compressInto(room, body) : std::nullopt;
    Proto::stBundle head;
    // The flag follows what happened, not what was asked: a failed compression sends the plain
    // body.
    head.isCompressed = smaller.has_value();
    return Proto::pack(head, smaller.value_or(body));
}
