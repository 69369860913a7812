/*
 * Answers the client's questions about rooms by reading the room model afresh for each request and
 * packing a header with a list of entries. Nothing is stored or changed here. The handlers keep
 * references to the server, the rooms and the room server, which must therefore outlive them.
 */
#include "standin/login/Lobby.h"

#include "proto/Login.h"
#include "proto/RoomList.h"
#include "standin/room/RoomServer.h"
#include "state/rooms/CRoomListData.h"

namespace standin {

using namespace Proto;

namespace {

Message roomList(const Rooms& rooms, RoomType type, std::uint8_t area) {
    std::vector<tRoomBase> entries;
    for (const Room* room : rooms.ofType(type)) {
        entries.push_back({room->id, std::uint8_t(room->capacity), std::uint8_t(room->playerCount()),
                           std::uint32_t(room->stakes.smallBlind)});
    }
    stRoomList list;
    list.roomType = type;
    // The area is echoed from the request and does not filter the entries: the list holds the
    // rooms of the type whatever the area.
    list.areaID = area;
    return pack(list, entries);
}

Message roomDetail(const Room& room, const RoomServer& roomServer) {
    stRoomDetail detail;
    detail.roomID = room.id;
    detail.roomType = room.type;
    roomServer.addressIn(detail);
    detail.isOpen = room.isOpen ? 1 : 0;
    // A room without an owner leaves the owner fields at their defaults.
    if (room.owner) {
        detail.ownerCharID = room.owner->charID;
        detail.ownerName.fill(room.owner->name);
        detail.ownerAccount.fill(room.owner->account);
    }
    std::vector<tPlayerBrief> players;
    for (SeatID seat : kAllSeats) {
        // Empty seats are left out, so an entry's place in the list says nothing about the seat;
        // seatID does.
        if (!room.regulars[seat]) continue;
        tPlayerBrief& player = players.emplace_back();
        player.platformID = room.regulars[seat]->account;
        player.seatID = seat;
    }
    return pack(detail, players);
}

Message watcherCounts(const Rooms& rooms, RoomType type) {
    std::vector<tRooomWatcherNum> entries;
    for (const Room* room : rooms.ofType(type)) entries.push_back({room->id, std::uint8_t(room->watchers)});
    stWatcherCounts counts;
    counts.roomType = type;
    return pack(counts, entries);
}

stOnlineCounts onlineCounts(const Rooms& rooms) {
    stOnlineCounts online;
    for (const auto& [id, room] : rooms.all()) {
        const auto index = static_cast<std::size_t>(CRoomListData::GetClientRoomType(room.type));
        // The cast comes before the test on purpose: a negative type turns into a huge index and
        // fails the same check as one past the end, so such rooms are left out of the counts.
        if (index < sizeof online.counts / sizeof online.counts[0]) {
            // Watchers count as online too: 6 players and 3 watchers add 9 to their type.
            online.counts[index] += room.playerCount() + room.watchers;
        }
    }
    return online;
}

}  // namespace

void addLobbyHandlers(TcpServer& server, Rooms& rooms, const RoomServer& roomServer) {
    server.on<stRoomListC>([&](auto& request) {
        server.send(roomList(rooms, request.roomType, request.page));
        // The hall shows both middle types as one and asks only for the first.
        if (request.roomType == RoomType::Middle) server.send(roomList(rooms, RoomType::UpperMiddle, request.page));
    });
    server.on<stRoomDetailC>([&](auto& request) {
        // An unknown room gets no answer at all.
        if (const Room* room = rooms.find(request.roomID)) server.send(roomDetail(*room, roomServer));
    });
    server.on<stWatcherCountsC>([&](auto& request) { server.send(watcherCounts(rooms, request.roomType)); });
    server.on<stOnlineCountsC>([&](auto&) { server.send(onlineCounts(rooms)); });
}

Message lockedRoomList(const Rooms& rooms) {
    std::vector<tPwdRoom> entries;
    for (const auto& [id, room] : rooms.all()) {
        // The room's ID decides whether it belongs on this list, not whether a password is set.
        if (!isPasswordRoom(id)) continue;
        entries.push_back({.roomID = id,
                           .ante = std::uint32_t(room.stakes.ante),
                           .smallBlind = std::uint32_t(room.stakes.smallBlind),
                           .maxMultiple = std::uint32_t(room.maxMultiple),
                           .minMultiple = std::uint32_t(room.minMultiple)});
    }
    return pack(stPwdRoomList(), entries);
}

}  // namespace standin
