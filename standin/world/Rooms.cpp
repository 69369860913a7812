/*
 * Keeps the rooms in a map by id and fills them with regulars. An id is made up of type, kind and,
 * for some kinds, the blind; add and configurationXml both take these ranges from idsOf, so they
 * agree on what an id means. Map nodes stay in place, so pointers to rooms hold while others are
 * added, until clear. Seating and picking draw from one shared Dice, so a change in the number or
 * order of draws alters whatever is drawn later.
 */
#include "standin/world/Rooms.h"

namespace standin {
namespace {

constexpr Proto::RoomID kIdsPerType = 1'000'000;
constexpr Proto::RoomID kIdsPerKind = 100'000;
/// Of a kind whose limits follow the blind: a band of its ids for each blind of the type, the lowest first.
constexpr Proto::RoomID kIdsPerBlind = 10'000;
constexpr Proto::RoomID kFirstLockedID = 9'000'000;
/// Quick start picks stakes at which the player has this many big blinds.
constexpr Chips kComfortableBigBlinds = 500;

// A row needs at least one blind, since idsOf and others take the last, and at most ten, since ten
// bands of 10'000 ids fill a kind.
struct TypeRow {
    RoomType type;
    std::string_view name;
    std::vector<Chips> smallBlinds;  // Rising with the ids, as the halls expect. The special rooms have the last.
};

const std::vector<TypeRow>& types() {
    static const std::vector<TypeRow> rows{
        {RoomType::Junior, "初级场", {1, 5, 10, 25, 50}}, {RoomType::Middle, "中级场", {100, 200}},
        {RoomType::UpperMiddle, "中级场", {500, 1000}},   {RoomType::Master, "大师场", {2000, 5000, 10000}},
        {RoomType::Area, "同城场", {10, 50, 200}},
    };
    return rows;
}

struct KindRow {
    RoomKind kind;
    int capacity;
    int minMultiple;
    int maxMultiple;
};

/// In the order of RoomKind. The client buys in for the maximum at all-in and ante tables, so their bounds are equal.
constexpr KindRow kKinds[] = {
    {RoomKind::Plain, 0, 20, 200}, {RoomKind::HeadsUp, 2, 20, 200}, {RoomKind::AllIn, 6, 20, 20},
    {RoomKind::Ante, 9, 100, 100}, {RoomKind::Blood, 6, 20, 200},
};

/// Seats and players of the plain rooms at each blind.
constexpr std::pair<int, int> kPlainRooms[] = {{9, 6}, {6, 4}, {9, 4}, {5, 3}, {6, 6}, {9, 9}, {6, 0}, {9, 2}};

Proto::RoomID firstID(RoomType type, RoomKind kind) {
    return static_cast<int>(type) * kIdsPerType + static_cast<int>(kind) * kIdsPerKind;
}

/// The configuration gives a blood room the limits of its blind, and an ante room its ante, by the id.
bool hasLimitsOfItsBlind(RoomKind kind) {
    return kind == RoomKind::Blood || kind == RoomKind::Ante;
}

/// The first id and the number of ids of the rooms of that kind and blind. A blind that the type does not list takes
/// the band of its highest.
std::pair<Proto::RoomID, Proto::RoomID> idsOf(RoomType type, RoomKind kind, Chips smallBlind) {
    const auto row = std::ranges::find(types(), type, &TypeRow::type);
    if (!hasLimitsOfItsBlind(kind) || row == types().end()) return {firstID(type, kind), kIdsPerKind};
    const auto blind = std::ranges::find(row->smallBlinds, smallBlind);
    const auto band = (blind == row->smallBlinds.end() ? row->smallBlinds.size() - 1
                                                       : static_cast<std::size_t>(blind - row->smallBlinds.begin()));
    // Blind 10 is the third of the junior type, so band 2: its blood rooms have the ids from
    // 420'000 to 429'999 past the type's first.
    return {firstID(type, kind) + static_cast<Proto::RoomID>(band) * kIdsPerBlind, kIdsPerBlind};
}

Chips anteFor(Chips smallBlind) {
    // Below a small blind of 5 the division gives 0, so 1 is the least; 50 gives 10. The rooms and
    // the configuration both take their ante from here.
    return std::max<Chips>(1, smallBlind / 5);
}

Room emptyRoom(Proto::RoomID id, RoomType type, RoomKind kind, int capacity, Chips smallBlind) {
    const KindRow& row = kKinds[static_cast<int>(kind)];
    const Stakes stakes{smallBlind, kind == RoomKind::Ante ? anteFor(smallBlind) : 0, kind == RoomKind::AllIn};
    return {id, type, kind, capacity, stakes, row.minMultiple, row.maxMultiple};
}

bool isInviting(const Room& room) {
    return room.password.empty() && room.playerCount() > 0 && room.playerCount() < room.capacity;
}

std::string attributesOf(const KindRow& row, Chips smallBlind) {
    // The big blind counts as twice the small. A blood room at 50 gives 2 * 50 * 200 = 20'000 for
    // bloodchip and minLeaveChip, and 40'000 for maxLeaveChip.
    const Chips maxBuyIn = 2 * smallBlind * row.maxMultiple;
    switch (row.kind) {
        case RoomKind::Plain: return "";
        case RoomKind::HeadsUp: return R"( capacity="2")";
        case RoomKind::AllIn: return R"( allIn="1")";
        case RoomKind::Ante: return fmt::format(R"( preChip="{}")", anteFor(smallBlind));
        case RoomKind::Blood:
            return fmt::format(R"( blood="1" blindper="200" bloodchip="{0}" minLeaveChip="{0}" maxLeaveChip="{1}")",
                               maxBuyIn, 2 * maxBuyIn);
    }
    return "";
}

}  // namespace

int Room::playerCount() const {
    return static_cast<int>(Proto::kMaxSeats - std::ranges::count(regulars, nullptr));
}

std::string Room::name() const {
    const auto row = std::ranges::find(types(), type, &TypeRow::type);
    return std::string(!password.empty() || row == types().end() ? "私人房" : row->name);
}

// People are compared by address, so `seated` must point into regulars(). At least one of the 16
// must be absent from it, or the loop never ends.
const Person& pickNewcomer(const BySeat<const Person*>& seated, Dice& dice) {
    while (true) {
        const Person& person = dice.pick(regulars());
        if (std::ranges::count(seated, &person) == 0) return person;
    }
}

Rooms::Rooms(Dice& dice) : m_dice(dice) {
    for (const TypeRow& row : types()) addRoomsOf(row.type, row.smallBlinds);
    // Takes the highest blind of the first row, so the junior type must stay first in types().
    seatRegulars(*addLocked(RoomType::Junior, 6, types().front().smallBlinds.back(), "864"), 2);
}

std::vector<const Room*> Rooms::ofType(RoomType type) const {
    std::vector<const Room*> rooms;
    for (const auto& [id, room] : m_rooms) {
        if (room.type == type) rooms.push_back(&room);
    }
    return rooms;
}

Room* Rooms::find(Proto::RoomID id) {
    const auto found = m_rooms.find(id);
    return found == m_rooms.end() ? nullptr : &found->second;
}

Room& Rooms::add(RoomType type, RoomKind kind, int capacity, Chips smallBlind) {
    if (kind == RoomKind::Plain && capacity == 2) kind = RoomKind::HeadsUp;
    auto [id, count] = idsOf(type, kind, smallBlind);
    // The last room before the end of the range may belong to an earlier range; then max keeps the
    // start. After the 40 plain junior rooms the first heads-up room gets 100'001 past the type's
    // first id, the next one 100'002. The number that starts a range stays unused.
    if (const auto beyond = m_rooms.lower_bound(id + count); beyond != m_rooms.begin()) {
        id = std::max(id, std::prev(beyond)->first);
    }
    ++id;
    return m_rooms[id] = emptyRoom(id, type, kind, capacity, smallBlind);
}

void Rooms::addMany(int count, RoomType type, Chips smallBlind) {
    for (int i = 0; i < count; ++i) {
        Room& room = add(type, RoomKind::Plain, i % 2 == 0 ? 6 : 9, smallBlind);
        // The 6-seat rooms get 0, 1 and so on up to 6 players at i = 12, and begin again with 0 at
        // i = 14; the 9-seat ones are full at i = 19.
        seatRegulars(room, i / 2 % (room.capacity + 1));
    }
}

Room* Rooms::addLocked(RoomType type, int capacity, Chips smallBlind, std::string password) {
    Proto::RoomID id = kFirstLockedID + 1;
    while (m_rooms.contains(id)) ++id;
    // The id marks a password room, whatever its type, so the search must not run past that range.
    // The kind stays Plain even for two seats, unlike in add.
    if (!Proto::isPasswordRoom(id)) return nullptr;
    Room& room = m_rooms[id] = emptyRoom(id, type, RoomKind::Plain, capacity, smallBlind);
    room.password = std::move(password);
    return &room;
}

void Rooms::addOwnRooms(const Person& player) {
    struct OwnRoom {
        int owner;  ///< An index of the regulars; -1 for the player.
        bool isOpen;
        int capacity;
        int players;
        Chips smallBlind;
    };
    constexpr OwnRoom kOwnRooms[] = {
        {0, true, 9, 0, 10},  {1, false, 9, 4, 25},  {2, true, 5, 5, 50},
        {5, true, 9, 3, 100}, {6, false, 5, 5, 200}, {-1, true, 5, 1, 25},
    };
    for (const OwnRoom& own : kOwnRooms) {
        Room& room = add(RoomType::SelfCreated, RoomKind::Plain, own.capacity, own.smallBlind);
        // These replace the 20 to 200 of a plain room and must match the line that
        // configurationXml writes for self-built rooms.
        room.minMultiple = 20;
        room.maxMultiple = 100;
        // Keeps the address of the caller's player, who must therefore outlive the rooms.
        room.owner = own.owner < 0 ? &player : &regulars().at(static_cast<std::size_t>(own.owner));
        room.isOpen = own.isOpen;
        // Seated in a fixed order, so that the dice of the other rooms and of every later draw stay as they were.
        for (int seat = 1; seat <= own.players; ++seat) {
            // The sum is made before the cast, so the player's -1 does not become a huge number.
            // Owner 1 has regulars 3 to 6 at seats 1 to 4. With 16 regulars and at most five
            // seated, no owner sits at his own table.
            const auto next = static_cast<std::size_t>(own.owner + 1 + seat) % regulars().size();
            room.regulars[static_cast<SeatID>(seat)] = &regulars()[next];
        }
    }
}

void Rooms::seatRegulars(Room& room, int count) {
    // Without the bound by the capacity, the loop would search a full room for a free seat for
    // ever. Asking for 5 more with 4 of 6 seats taken adds 2.
    const int target = std::min(room.capacity, room.playerCount() + count);
    while (room.playerCount() < target) {
        const SeatID seat = m_dice.between(1, room.capacity);
        if (!room.regulars[seat]) room.regulars[seat] = &pickNewcomer(room.regulars, m_dice);
    }
}

const Room* Rooms::forQuickStart(Chips chips) {
    std::map<Chips, std::vector<const Room*>> byBigBlind;
    for (const auto& [id, room] : m_rooms) {
        const bool isOrdinary =
            room.kind == RoomKind::Plain && room.type != RoomType::Area && room.type != RoomType::SelfCreated;
        if (isOrdinary && isInviting(room) && 2 * room.playerCount() > room.capacity && room.minBuyIn() <= chips) {
            byBigBlind[room.stakes.bigBlind()].push_back(&room);
        }
    }
    if (byBigBlind.empty()) return nullptr;
    // Takes the highest big blind up to a 500th of the purse, or the lowest on offer when all are
    // above it. With 123'456 chips the limit is 246, so big blind 200 is taken and 400 is not.
    const auto tooHigh = byBigBlind.upper_bound(chips / kComfortableBigBlinds);
    return m_dice.pick((tooHigh == byBigBlind.begin() ? tooHigh : std::prev(tooHigh))->second);
}

const Room& Rooms::besides(const Room& room) {
    std::vector<const Room*> others = ofType(room.type);
    std::erase_if(others, [&](const Room* other) {
        return other->id == room.id || other->kind != room.kind || !isInviting(*other) ||
               other->stakes.smallBlind != room.stakes.smallBlind;
    });
    return others.empty() ? room : *m_dice.pick(others);
}

std::string Rooms::configurationXml() {
    std::string xml = "<Root>\n";
    for (const TypeRow& type : types()) {
        for (const KindRow& kind : kKinds) {
            const auto line = [&](Chips smallBlind) {
                const auto [first, count] = idsOf(type.type, kind.kind, smallBlind);
                xml +=
                    fmt::format("  <Room id=\"{}-{}\" minMulti=\"{}\" maxMulti=\"{}\"{}/>\n", first, first + count - 1,
                                kind.minMultiple, kind.maxMultiple, attributesOf(kind, smallBlind));
            };
            // Kinds with fixed limits get one line for their whole range; the blind passed for
            // them changes nothing in it.
            if (!hasLimitsOfItsBlind(kind.kind))
                line(type.smallBlinds.back());
            else
                for (const Chips smallBlind : type.smallBlinds) line(smallBlind);
        }
    }
    const Proto::RoomID own = firstID(RoomType::SelfCreated, RoomKind::Plain);
    xml += fmt::format("  <Room id=\"{}-{}\" minMulti=\"20\" maxMulti=\"100\"/>\n", own, own + kIdsPerKind - 1);
    return xml + "</Root>\n";
}

void Rooms::addRoomsOf(RoomType type, std::span<const Chips> smallBlinds) {
    const auto addSeated = [&](RoomKind kind, int capacity, Chips smallBlind, int players) {
        Room& room = add(type, kind, capacity, smallBlind);
        seatRegulars(room, players);
        room.watchers = m_dice.between(0, players);
    };
    for (Chips smallBlind : smallBlinds) {
        for (const auto& [capacity, players] : kPlainRooms) addSeated(RoomKind::Plain, capacity, smallBlind, players);
    }
    // The plain rooms of the highest stakes record their hands for a fee.
    for (auto& [id, room] : m_rooms) {
        if (room.type == type && room.kind == RoomKind::Plain && room.stakes.smallBlind == smallBlinds.back())
            room.takesRecordFee = true;
    }
    // Skips the plain row, whose capacity is 0. Each other kind gets one room half full and one
    // with a single free seat: 3 and 5 players at 6 seats, but 1 and 1 at heads-up.
    for (const KindRow& row : std::span(kKinds).subspan(1)) {
        addSeated(row.kind, row.capacity, smallBlinds.back(), row.capacity / 2);
        addSeated(row.kind, row.capacity, smallBlinds.back(), row.capacity - 1);
    }
}

}  // namespace standin
