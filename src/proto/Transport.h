// What the transport itself puts on the wire: the frame around every message, heartbeats, envelopes and bundles.
#pragma once

#include "proto/Message.h"

namespace Proto {

struct [[gnu::packed]] FrameHeader {
    static constexpr std::uint16_t kCompressed = 0x4000;

    std::uint16_t length = 0;  ///< Of the payload as it travels.
    std::uint16_t flags = 0;
};
static_assert(sizeof(FrameHeader) == 4);

/// Each side echoes the other's heartbeat.
using stServerHeartbeat = UntimedMessage<0, 0>;
using stClientHeartbeat = UntimedMessage<0, 1>;

/// One message under DES. The module byte alone marks it.
struct [[gnu::packed]] stEnvelope : Message<'c', 0> {
    std::uint32_t count = 0;

    using Entry = std::uint8_t;
};
static_assert(sizeof(stEnvelope) == 10);

/// Several messages in one frame. The body is a row of items, each a BundleItemLength and that many bytes.
struct [[gnu::packed]] stBundle : Message<9, 1> {
    std::uint8_t isCompressed = 0;
    std::uint32_t count = 0;

    using Entry = std::uint8_t;
};
static_assert(sizeof(stBundle) == 11);

using BundleItemLength = std::uint16_t;

}  // namespace Proto
