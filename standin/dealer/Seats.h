// Seat numbers, and one value for each seat.
#pragma once

#include <array>
#include <ranges>

#include "proto/Message.h"

namespace standin {

using Proto::Chips;

/// From 1, as on the wire.
using SeatID = int;
inline constexpr SeatID kNoSeat = 0;
inline constexpr auto kAllSeats = std::views::iota(1, Proto::kMaxSeats + 1);

template <class T>
struct BySeat {
    std::array<T, Proto::kMaxSeats> values{};

    T& operator[](SeatID seat) { return values[seat - 1]; }
    const T& operator[](SeatID seat) const { return values[seat - 1]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const BySeat&) const = default;
};

/// The first seat clockwise from `seat` that passes the test; `seat` itself comes last.
SeatID seatAfter(SeatID seat, const auto& passes) {
    for (int step = 0; step < Proto::kMaxSeats; ++step) {
        const SeatID next = (seat + step) % Proto::kMaxSeats + 1;
        if (passes(next)) return next;
    }
    return kNoSeat;
}

}  // namespace standin
