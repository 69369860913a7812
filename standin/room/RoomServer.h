// The room server. Only the room that the player is in has a table that plays; a player who loses the link keeps his
// seat and finds the hand as it has gone on without him.
#pragma once

#include <memory>

#include "standin/room/MatchDesk.h"
#include "standin/room/Table.h"
#include "standin/wire/TcpServer.h"

namespace standin {

class LoginServer;

class RoomServer : public TcpServer {
public:
    enum class Refusal { Full, Other };

    RoomServer(World& world, LoginServer& login);

    void step();

    /// Null while the player is in no room, unless a prepared table plays without him.
    Table* table() { return m_table.get(); }

    /// Adds a room with that table to the lobby, and makes quick start lead there.
    const Room& prepare(TableSetup setup);
    /// Takes the player out of his room without a word to the client.
    void clearTable() {
        if (m_table) closeTable();
    }
    /// Turns every entry away, until it is called with nothing.
    void refuseEntry(std::optional<Refusal> refusal) { m_refusal = refusal; }

    /// Picks the room that the next room login enters. It is refused when the player can afford none.
    void reserveForQuickStart();
    MatchDesk& matches() { return m_matches; }
    /// Seats the player at another table of the same kind, as a tournament does when it breaks a table up.
    void moveToAnotherTable() {
        if (m_table) changeTable();
    }
    /// The player's last jackpot switch at a table.
    bool jackpotSwitch = false;

    /// Writes this server's address into a message.
    void addressIn(auto& message) const {
        message.address = kLoopback;
        message.port = port();
    }

private:
    void addEntryHandlers();
    void addTableHandlers();
    /// For a request that means something only at a table.
    template <Proto::Packed M>
    void onTable(std::function<void(const Received<M>&)> handler);
    /// For a request that comes back to the table with the sender's seat filled in.
    template <Proto::Packed M>
    void echo();

    void enter(const Proto::tRoomVisitor& visitor, Proto::RoomID id, std::string_view password = {});
    void refuse(Refusal refusal);
    void seatForMatch(Proto::Chips stack = MatchDesk::kStartingStack);
    void openTable(Room room);
    SeatID closeTable();
    void leave();
    void changeTable();
    void tipDealer();
    void createLockedRoom(const Proto::stCreatePwdRoomC& request);
    void tellPassword(const Proto::stRoomPasswordC& request);

    World& m_world;
    LoginServer& m_login;
    std::unique_ptr<Table> m_table;
    bool m_isTableUnvisited = false;
    std::map<Proto::RoomID, TableSetup> m_prepared;
    Proto::RoomID m_lastPreparedID = 0;
    Proto::RoomID m_reservedID = 0;
    std::optional<Refusal> m_refusal;
    MatchDesk m_matches;
};

}  // namespace standin
