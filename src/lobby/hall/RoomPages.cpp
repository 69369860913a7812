/*
 * Picks the rooms a hall shows by blind, seats and players, and limits how many empty ones get in.
 * forTables() and forList() share forMainHall() and differ in the extra rooms they admit, while
 * forCity() stops after blind and filter. The quota classes remember what they have let in, so
 * each choice needs new ones, and the order in which rooms reach take() decides which empty rooms
 * stay.
 */
#include "lobby/hall/RoomPages.h"

#include <set>
#include <unordered_set>

#include "state/rooms/TableDataManager.h"

using Proto::tRoomBase;

namespace {

using Rooms = std::vector<tRoomBase>;

constexpr int kSixSeats = 6;
constexpr int kHeadsUpSeats = 2;
/// The main hall does not offer these.
constexpr int kRetiredSeats = 5;

/// Lets in one empty six-seat room and two more empty rooms of any size.
class EmptyRoomQuota {
public:
    // A second six-seat room counts among the others. Of empty rooms with 6, 6, 9 and 9 seats, in
    // that order, the first three get in and the fourth does not.
    bool take(const tRoomBase& room) {
        if (room.capacity == kSixSeats && !std::exchange(m_hasSixSeats, true)) return true;
        return m_othersLeft-- > 0;
    }

private:
    bool m_hasSixSeats = false;
    int m_othersLeft = 2;
};

/// Lets in the first empty room of each special kind.
class FeaturedRooms {
public:
    // A room claims one kind at most, as the chain stops at the first success. An all-in heads-up
    // room takes m_allIn; a second one like it finds that taken and claims m_headsUp.
    bool take(const tRoomBase& room) {
        const TableData* rules = TableDataManager::getIntance()->getTableData(room.roomID);
        if (!rules) return false;
        if (room.capacity == kSixSeats) return claim(m_sixAllIn, rules->allIn) || claim(m_sixAnte, rules->hasPreChip);
        return claim(m_allIn, rules->allIn) || claim(m_headsUp, rules->capacity == kHeadsUpSeats) ||
               claim(m_ante, rules->hasPreChip);
    }

private:
    // `fits` is tested first, so a room that does not fit leaves the kind open.
    static bool claim(bool& taken, bool fits) { return fits && !std::exchange(taken, true); }

    bool m_sixAllIn = false;
    bool m_sixAnte = false;
    bool m_allIn = false;
    bool m_headsUp = false;
    bool m_ante = false;
};

/// Lets in the first empty room of each set of special rules, and beyond that a quota for each blind.
class ListedEmptyRooms {
public:
    explicit ListedEmptyRooms(std::span<const std::uint32_t> blinds) {
        // Indexing creates a fresh quota for the blind; take() refuses rooms of blinds that have
        // none.
        for (const std::uint32_t blind : blinds) m_quotas[blind];
    }

    bool take(const tRoomBase& room) {
        const auto quota = m_quotas.find(+room.smallBlind);
        // A room that is the first of its kind leaves the quota untouched; a later one of the same
        // kind has to use it.
        return quota != m_quotas.end() && (takeKind(room) || quota->second.take(room));
    }

private:
    // Rooms without special rules return false and so fall to the quota. For the rest the whole
    // key counts: the same rules at another blind or seat number make a new kind.
    bool takeKind(const tRoomBase& room) {
        const TableData* rules = TableDataManager::getIntance()->getTableData(room.roomID);
        if (!rules) return false;
        const bool isHeadsUp = rules->capacity == kHeadsUpSeats;
        if (!rules->allIn && !rules->hasPreChip && !isHeadsUp) return false;
        return m_kinds
            .insert({room.smallBlind, room.capacity, rules->minMulti, rules->maxMulti, rules->allIn, rules->hasPreChip,
                     isHeadsUp})
            .second;
    }

    std::map<std::uint32_t, EmptyRoomQuota> m_quotas;
    std::set<std::array<std::uint32_t, 7>> m_kinds;
};

template <class Counts>
RoomPages ofChosenBlind(const CRoomListData::RoomMap& listed, const RoomFilter& filter, Counts counts) {
    // The outcome starts at NoneListed, becomes FilteredAway at the first room that counts, and
    // Found if one passes the filter. Three full rooms under hideFull thus give FilteredAway, not
    // NoneListed.
    RoomPages pages;
    for (const auto& [id, room] : listed) {
        if (room.smallBlind != filter.smallBlind || !counts(room)) continue;
        pages.outcome = RoomPages::Outcome::FilteredAway;
        if (filter.passes(room)) pages.rooms.push_back(room);
    }
    if (!pages.rooms.empty()) pages.outcome = RoomPages::Outcome::Found;
    return pages;
}

/// A six-seat room after every second other room.
Rooms interleaved(const Rooms& rooms) {
    Rooms sixSeats;
    Rooms others;
    for (const tRoomBase& room : rooms) (room.capacity == kSixSeats ? sixSeats : others).push_back(room);

    Rooms mixed;
    auto next = sixSeats.begin();
    // Others A B C D E and six-seat rooms X Y Z become A B X C D Y E Z; six-seat rooms left over
    // go to the end.
    for (std::size_t i = 0; i < others.size(); ++i) {
        mixed.push_back(others[i]);
        if (i % 2 == 1 && next != sixSeats.end()) mixed.push_back(*next++);
    }
    mixed.insert(mixed.end(), next, sixSeats.end());
    return mixed;
}

/// The rooms of the chosen blind, and besides them those that pass the filter and `isExtra`.
template <class IsExtra>
RoomPages forMainHall(const CRoomListData::RoomMap& listed, const RoomFilter& filter, IsExtra isExtra) {
    // The outcome is settled by the chosen blind here; extras added below do not change it.
    RoomPages pages =
        ofChosenBlind(listed, filter, [](const tRoomBase& room) { return room.capacity != kRetiredSeats; });

    Rooms chosen;
    std::unordered_set<Proto::RoomID> chosenIds;
    EmptyRoomQuota quota;
    for (const tRoomBase& room : interleaved(pages.rooms)) {
        // Rooms with players pass without touching the quota.
        if (room.playerCount == 0 && !quota.take(room)) continue;
        chosen.push_back(room);
        chosenIds.insert(+room.roomID);
    }

    pages.rooms.clear();
    for (const auto& [id, room] : listed) {
        if (isEmptyPasswordRoom(room) || !filter.passes(room)) continue;
        // isExtra runs before the id check, so a room already chosen still claims its kind, and no
        // second room of that kind is added for it.
        if (isExtra(room) && !chosenIds.contains(id)) pages.rooms.push_back(room);
    }
    pages.rooms.insert(pages.rooms.end(), chosen.begin(), chosen.end());
    // Being stable, the sort leaves extras ahead of chosen rooms where blind and player count are
    // equal.
    std::ranges::stable_sort(pages.rooms, comparelistForBlind);
    return pages;
}

}  // namespace

bool RoomFilter::passes(const tRoomBase& room) const {
    return (capacity == 0 || capacity == room.capacity) && (!hideFull || room.playerCount < room.capacity) &&
           (!hideEmpty || room.playerCount > 0);
}

RoomPages RoomPages::forTables(const CRoomListData::RoomMap& listed, const RoomFilter& filter) {
    FeaturedRooms featured;
    return forMainHall(listed, filter, [&](const tRoomBase& room) {
        return room.smallBlind == filter.smallBlind && room.playerCount == 0 && featured.take(room);
    });
}

RoomPages RoomPages::forList(const CRoomListData::RoomMap& listed, const RoomFilter& filter,
                             std::span<const std::uint32_t> blinds) {
    ListedEmptyRooms emptyRooms(blinds);
    // A room with players gets in whatever its blind, and uses up neither a kind nor a quota.
    return forMainHall(listed, filter,
                       [&](const tRoomBase& room) { return room.playerCount > 0 || emptyRooms.take(room); });
}

RoomPages RoomPages::forCity(const CRoomListData::RoomMap& listed, const RoomFilter& filter) {
    return ofChosenBlind(listed, filter, [](const tRoomBase&) { return true; });
}

bool comparelistForBlind(const tRoomBase& a, const tRoomBase& b) {
    return a.smallBlind != b.smallBlind ? a.smallBlind < b.smallBlind : a.playerCount > b.playerCount;
}

bool isEmptyPasswordRoom(const tRoomBase& room) {
    return Proto::isPasswordRoom(room.roomID) && room.playerCount == 0;
}
