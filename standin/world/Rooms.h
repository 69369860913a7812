// The rooms that the lobby lists. A room's id tells its type and its kind, as the client's room configuration expects.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/RoomType.h"
#include "standin/dealer/Hand.h"
#include "standin/world/Person.h"

namespace standin {

using RoomType = Proto::ServerRoomType;

enum class RoomKind { Plain, HeadsUp, AllIn, Ante, Blood };

struct Room {
    Proto::RoomID id = 0;
    RoomType type = RoomType::Junior;
    RoomKind kind = RoomKind::Plain;
    int capacity = 0;
    Stakes stakes;
    int minMultiple = 0;  ///< The buy-in's bounds, in big blinds.
    int maxMultiple = 0;
    std::string password;
    BySeat<const Person*> regulars;  ///< Who sits there when the player comes in.
    int watchers = 0;
    bool takesRecordFee = false;    ///< Its hands are recorded for a fee that leaves the table.
    const Person* owner = nullptr;  ///< Who built it, for a self-built room.
    bool isOpen = true;             ///< A self-built room that is not open is locked.
    /// At a tournament table: the match it plays, that run of it, and the table's number among the match's.
    std::uint32_t matchId = 0;
    std::uint32_t matchUniqueId = 0;
    std::uint16_t tableNumber = 0;
    /// When a tournament table's blinds rise next, by the steady clock; 0 once they rise no more.
    double nextBlindRiseAt = 0;

    Chips minBuyIn() const { return minMultiple * stakes.bigBlind(); }
    Chips maxBuyIn() const { return maxMultiple * stakes.bigBlind(); }
    int playerCount() const;
    std::string name() const;
};

class Rooms {
public:
    /// Starts with rooms of every cash type and kind, and a password room whose password is 123.
    explicit Rooms(Dice& dice);

    const std::map<Proto::RoomID, Room>& all() const { return m_rooms; }
    std::vector<const Room*> ofType(RoomType type) const;
    Room* find(Proto::RoomID id);
    void clear() { m_rooms.clear(); }

    /// An empty room under the next free id. Two seats make a plain room a heads-up room.
    Room& add(RoomType type, RoomKind kind, int capacity, Chips smallBlind);
    /// Plain rooms of 6 and 9 seats in turn, from empty to full.
    void addMany(int count, RoomType type, Chips smallBlind);
    /// Null when the ids of password rooms have run out.
    Room* addLocked(RoomType type, int capacity, Chips smallBlind, std::string password);
    /// The self-built tables: open and locked, from empty to full, owned by regulars and one by `player`.
    void addOwnRooms(const Person& player);
    /// Fills that many free seats with regulars.
    void seatRegulars(Room& room, int count);

    /// A lively room whose stakes suit the purse; null when the player can afford none.
    const Room* forQuickStart(Chips chips);
    /// A room of the same stakes with a free seat; `room` itself when there is no other.
    const Room& besides(const Room& room);

    /// The room configuration file, which tells the client what each range of ids means.
    static std::string configurationXml();

private:
    void addRoomsOf(RoomType type, std::span<const Chips> smallBlinds);

    Dice& m_dice;
    std::map<Proto::RoomID, Room> m_rooms;
};

/// A regular who is not among `seated`.
const Person& pickNewcomer(const BySeat<const Person*>& seated, Dice& dice);

}  // namespace standin
