// What a listed room costs and what kind of table it is, as the halls tell it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proto/RoomList.h"
#include "state/rooms/enumGameRoomType.h"

namespace RoomTerms {

/// The buy-in of a room without rules of its own, in big blinds.
inline constexpr int kDefaultMinMultiple = 40;
inline constexpr int kDefaultMaxMultiple = 200;

/// The least and the most that a player brings to a table.
struct Carry {
    Proto::Chips min = 0;
    Proto::Chips max = 0;

    bool operator==(const Carry&) const = default;
};

/// That many big blinds. It stops at the largest amount instead of wrapping.
Proto::Chips bigBlinds(std::uint32_t smallBlind, std::uint64_t multiple);
Carry carry(std::uint32_t smallBlind, std::uint64_t minMultiple, std::uint64_t maxMultiple);
/// By the room's password record, else by its rules, else the default.
Carry carryOf(const Proto::tRoomBase& room);
/// All-in and ante tables set their own buy-in.
bool hasOwnCarry(Proto::RoomID roomId);

/// As "50/100", each amount within `digits`.
std::string blindsText(std::uint32_t smallBlind, int digits);
std::string carryText(Carry carry, int digits);

/// The pictures of the room's tags; at most two.
std::vector<std::string_view> tagsOf(Proto::RoomID roomId);
int watchersOf(enumGameRoomType listType, Proto::RoomID roomId);

}  // namespace RoomTerms
