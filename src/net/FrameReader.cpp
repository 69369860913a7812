/*
 * Cuts received bytes into frames and hands out one message per call of next(). Unread bytes lie
 * in m_received between m_begin and m_end; each unpacking step writes to a buffer of its own, and
 * results are views into these buffers. The owner fills freeSpace(), reports the count with
 * added(), then calls next() until it returns nothing.
 */
#include "net/FrameReader.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Log.h"
#include "net/QxTiger.h"

namespace {

/// Bytes that do not uncompress are passed on as they are.
Proto::Bytes uncompressInto(std::span<std::uint8_t> room, Proto::Bytes bytes) {
    // `length` holds the room on the way in and the unpacked size on the way out. Data that would
    // outgrow the room fails like damaged data.
    uLongf length = room.size();
    const int code = uncompress(room.data(), &length, bytes.data(), bytes.size());
    if (code == Z_OK) return room.first(length);
    engine::log::warning("uncompress data error! {}", code);
    return bytes;
}

bool hasId(Proto::Bytes message) {
    if (message.size() >= sizeof(Proto::MessageId)) return true;
    engine::log::warning("dropped a message of {} bytes", message.size());
    return false;
}

/// The body of an envelope or a bundle, unless some of it is missing.
template <class Wrapper>
std::optional<Proto::ListView<Wrapper>> readWhole(Proto::Bytes message) {
    const auto view = Proto::readList<Wrapper>(message);
    // The count in the head must match the entries found exactly.
    return view && view->entries.size() == view->head->count ? view : std::nullopt;
}

}  // namespace

// Moves the unread bytes to the front: with m_begin 10 and m_end 25, 15 bytes move and the free
// space starts at 15. Drain next() first, because m_bundleRest may point into m_received.
std::span<std::uint8_t> FrameReader::freeSpace() {
    m_end -= m_begin;
    std::memmove(m_received.data(), m_received.data() + std::exchange(m_begin, 0), m_end);
    return std::span(m_received).subspan(m_end);
}

std::optional<Proto::Bytes> FrameReader::next() {
    while (true) {
        // Items of an opened bundle go out before the next frame is read. They are returned as
        // they are, so an envelope or a bundle inside a bundle is not opened.
        while (const auto item = nextBundleItem()) {
            if (hasId(*item)) return item;
        }
        auto message = nextPayload();
        if (!message) return std::nullopt;
        // The first byte alone marks an envelope. This comes before the bundle test, so an
        // envelope may contain a bundle.
        if (!message->empty() && message->front() == Proto::stEnvelope::id.modID) message = openEnvelope(*message);
        if (!message || !hasId(*message)) continue;
        if (Proto::idOf(*message) != Proto::stBundle::id) return message;
        openBundle(*message);
    }
}

void FrameReader::clear() {
    // Only positions are reset. The buffers keep their bytes, and so a message already handed out
    // stays readable.
    m_begin = m_end = 0;
    m_bundleRest = {};
}

std::optional<Proto::Bytes> FrameReader::nextPayload() {
    Proto::FrameHeader header;
    if (m_end - m_begin < sizeof header) return std::nullopt;
    // Copied out because a frame can start at any address, aligned or not.
    std::memcpy(&header, &m_received[m_begin], sizeof header);
    if (m_end - m_begin < sizeof header + header.length) return std::nullopt;

    const Proto::Bytes payload(m_received.data() + m_begin + sizeof header, header.length);
    // The frame counts as read before it is unpacked, so a damaged one cannot come up again.
    m_begin += sizeof header + header.length;
    return header.flags & Proto::FrameHeader::kCompressed ? uncompressInto(m_payload, payload) : payload;
}

std::optional<Proto::Bytes> FrameReader::nextBundleItem() {
    if (m_bundleRest.empty()) return std::nullopt;
    // The rest is emptied first, so a bad length drops all remaining items. With 7 bytes left and
    // a length of 3, the item is bytes 2 to 4 and 2 bytes remain.
    const auto rest = std::exchange(m_bundleRest, {});
    Proto::BundleItemLength length = 0;
    if (rest.size() >= sizeof length) std::memcpy(&length, rest.data(), sizeof length);
    if (rest.size() < sizeof length + length) {
        engine::log::warning("MultiData data length error!");
        return std::nullopt;
    }
    m_bundleRest = rest.subspan(sizeof length + length);
    return rest.subspan(sizeof length, length);
}

std::optional<Proto::Bytes> FrameReader::openEnvelope(Proto::Bytes payload) {
    // Starts as Failed so that an incomplete envelope takes the same logged exit as a failed
    // decryption.
    QxTiger::Result result{QxTiger::Status::Failed};
    if (const auto envelope = readWhole<Proto::stEnvelope>(payload)) {
        result = QxTiger::gpDESDecrypt(m_plainText, envelope->entries, m_key);
    }
    if (result.status == QxTiger::Status::Ok) return Proto::Bytes(m_plainText).first(result.length);
    engine::log::warning("DesDecrypt data error! {}", static_cast<int>(result.status));
    return std::nullopt;
}

void FrameReader::openBundle(Proto::Bytes message) {
    const auto bundle = readWhole<Proto::stBundle>(message);
    if (!bundle) {
        engine::log::warning("MultiData data length error! The bundle is longer than its frame");
        return;
    }
    // Unpacks into m_bundleBody, since the source may itself lie in m_payload or m_plainText. An
    // uncompressed body is not copied and stays where the message lies.
    m_bundleRest = bundle->head->isCompressed ? uncompressInto(m_bundleBody, bundle->entries) : bundle->entries;
}
