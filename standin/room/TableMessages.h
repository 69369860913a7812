// The room server's longer messages, made from the state of a table.
#pragma once

#include "proto/Hand.h"
#include "proto/RoomEntry.h"
#include "proto/Seats.h"
#include "standin/room/Seat.h"
#include "standin/wire/Traffic.h"
#include "standin/world/Rooms.h"

namespace standin {

/// Refers to the room and the seats, so it always speaks of them as they are.
class TableMessages {
public:
    TableMessages(const Room& room, const BySeat<Seat>& seats) : m_room(room), m_seats(seats) {}

    /// A message whose header names the room, the seat and who sits there.
    template <class M>
    M about(SeatID seat, M message = {}) const {
        message.roomID = m_room.id;
        message.seatID = seat;
        message.charID = seat != kNoSeat && m_seats[seat].person ? m_seats[seat].person->charID : 0;
        return message;
    }

    SeatID playerSeat() const;

    Proto::stRoomInfo roomInfo() const;
    /// `hand` is null between hands.
    Message snapshot(const Hand* hand, int secondsLeft) const;
    Proto::stUserSit sit(SeatID seat) const;

    Proto::stStartGame handStart(const Hand& hand) const;
    Message action(SeatID seat, const Action& action) const;
    /// The client keeps the pots that a message leaves out, so those that have gone are sent as 0, up to `atLeast`.
    Message pots(const std::vector<Pot>& pots, std::size_t atLeast) const;
    Message street(const Hand& hand) const;
    /// These two take the stacks from the seats, which have been paid by then.
    Message showdown(const Hand& hand, const Settlement& settlement) const;
    Proto::stDirectWin directWin(const Pot& pot) const;

private:
    Proto::tTablePlayer entryOf(SeatID seat, const Hand* hand) const;
    HoleCards playerCards(const Hand& hand) const;

    const Room& m_room;
    const BySeat<Seat>& m_seats;
};

}  // namespace standin
