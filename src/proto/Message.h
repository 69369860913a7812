// What every packed message is built from: its id, its header, and the ways to read and write its bytes.
//
// A message is a packed, little-endian structure that starts out zeroed with its id in place. One that ends in a list
// or a text names the type of the entries as `Entry` and holds their number in `count`; without a `count` the entries
// run to the end of the message. One whose last fields a server may leave out says so with `kShortestSize`; they then
// read as zero. A name that ends in C is a request of the client.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "proto/Text.h"

namespace Proto {

static_assert(std::endian::native == std::endian::little, "messages are read in place");

using Bytes = std::span<const std::uint8_t>;
using Chips = std::int64_t;
using CharID = std::uint32_t;
using RoomID = std::uint32_t;
/// The suit in the high four bits, the rank in the low four; 0 is no card.
using Card = std::uint8_t;

using Account = Text<49>;
using Name = Text<33>;
/// Dotted IPv4.
using Address = Text<20>;

inline constexpr int kMaxSeats = 9;

struct MessageId {
    std::uint8_t modID = 0;
    std::uint8_t funID = 0;

    constexpr std::uint16_t key() const { return modID * 256 + funID; }
    bool operator==(const MessageId&) const = default;
};

/// The id of some received bytes, of which there must be at least two.
inline MessageId idOf(Bytes message) {
    return {message[0], message[1]};
}

struct [[gnu::packed]] stProtoBase {
    std::uint8_t modID = 0;
    std::uint8_t funID = 0;
    std::uint32_t clientTime = 0;  ///< Stamped by the transport.
};
static_assert(sizeof(stProtoBase) == 6);

struct [[gnu::packed]] stTableMessage : stProtoBase {
    CharID charID = 0;
    RoomID roomID = 0;
    std::uint8_t seatID = 0;
};
static_assert(sizeof(stTableMessage) == 15);

template <std::uint8_t Module, std::uint8_t Function, class Header = stProtoBase>
struct [[gnu::packed]] Message : Header {
    static constexpr MessageId id{Module, Function};

    constexpr Message() {
        this->modID = Module;
        this->funID = Function;
    }
};

inline constexpr std::uint8_t kRoomModule = 3;

template <std::uint8_t Function>
using TableMessage = Message<kRoomModule, Function, stTableMessage>;

/// The few messages that have no time field.
template <std::uint8_t Module, std::uint8_t Function>
using UntimedMessage = Message<Module, Function, MessageId>;

template <class M>
concept Packed = std::same_as<decltype(M::id), const MessageId> && alignof(M) == 1 && std::is_trivially_copyable_v<M>;

template <class M>
concept EndsInList = Packed<M> && alignof(typename M::Entry) == 1;

template <class M>
concept EndsInText = EndsInList<M> && std::same_as<typename M::Entry, char>;

/// A received message with the entries of its list that have in fact arrived. `view->field` reads the fixed part.
template <EndsInList M>
struct ListView {
    const M* head = nullptr;
    std::span<const typename M::Entry> entries;

    const M* operator->() const { return head; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    /// The closing text, up to its first zero.
    std::string_view text() const requires EndsInText<M> { return textBeforeZero(entries); }
};

/// Null when there are too few bytes. The result points into `bytes`.
template <Packed M>
const M* read(Bytes bytes) {
    return bytes.size() >= sizeof(M) ? reinterpret_cast<const M*>(bytes.data()) : nullptr;
}

/// Nothing when the fixed part is incomplete. The result points into `bytes`.
template <EndsInList M>
std::optional<ListView<M>> readList(Bytes bytes) {
    using Entry = typename M::Entry;
    const M* head = read<M>(bytes);
    if (!head) return std::nullopt;
    std::int64_t count = (bytes.size() - sizeof(M)) / sizeof(Entry);
    if constexpr (requires { head->count; }) count = std::clamp<std::int64_t>(head->count, 0, count);
    return ListView<M>{head, {reinterpret_cast<const Entry*>(bytes.data() + sizeof(M)), std::size_t(count)}};
}

/// The fixed part of a message as it travels.
template <Packed M>
Bytes bytesOf(const M& message) {
    return {reinterpret_cast<const std::uint8_t*>(&message), sizeof(M)};
}

/// A received message with its entries.
template <EndsInList M>
Bytes bytesOf(const ListView<M>& view) {
    return {reinterpret_cast<const std::uint8_t*>(view.head), sizeof(M) + view.entries.size_bytes()};
}

/// A message with its list or text. Sets `count`, and leaves out the entries that it cannot count.
template <EndsInList M>
std::vector<std::uint8_t> pack(M head, std::span<const typename M::Entry> entries) {
    if constexpr (requires { head.count; }) {
        using Count = decltype(head.count);
        entries = entries.first(std::min<std::size_t>(entries.size(), std::numeric_limits<Count>::max()));
        head.count = static_cast<Count>(entries.size());
    }
    std::vector<std::uint8_t> bytes(sizeof(M) + entries.size_bytes());
    const Bytes tail(reinterpret_cast<const std::uint8_t*>(entries.data()), entries.size_bytes());
    std::ranges::copy(tail, std::ranges::copy(bytesOf(head), bytes.begin()).out);
    return bytes;
}

/// A message that ends in a text. Where no `count` gives the length, a zero closes it.
template <EndsInText M>
std::vector<std::uint8_t> packText(const M& head, std::string_view text) {
    auto bytes = pack(head, std::span(text));
    if constexpr (!requires { head.count; }) bytes.push_back(0);
    return bytes;
}

}  // namespace Proto
