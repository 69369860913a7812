// The table that the player is at: the room, the hand and the seats.
#pragma once

#include <cstdint>
#include <list>
#include <map>

#include "proto/RoomEntry.h"
#include "proto/Seats.h"
#include "state/table/PlayerData.h"

class TableStore {
public:
    const Proto::stRoomInfo& roomInfo() const { return m_room; }
    Proto::stRoomInfo& roomInfo() { return m_room; }
    /// Caps the capacity at the nine seats that a table has.
    void SetRoomInfoData(const Proto::stRoomInfo& room);
    /// The rake type of the last hand that started; entering a room leaves it.
    std::uint8_t getRoomChouShuiType() const { return m_rakeType; }
    void SetRoomChouShuiType(std::uint8_t type) { m_rakeType = type; }

    /// A hand's blinds: the big one is twice the small one.
    void setBlinds(std::uint32_t smallBlind) {
        m_room.smallBlind = smallBlind;
        m_room.bigBlind = 2 * smallBlind;
    }

    GameData* getGameData() { return &m_game; }
    const GameData* getGameData() const { return &m_game; }
    void resetTurn();
    void resetGame();

    /// In the order in which they sat down. A player's address holds until that player is removed.
    std::list<PlayerData>& getPlayerList() { return m_players; }
    const std::list<PlayerData>& getPlayerList() const { return m_players; }
    /// Each is null when there is no such player.
    PlayerData* getPlayer(int seat);
    const PlayerData* getPlayer(int seat) const;
    PlayerData* getPlayerByCharID(Proto::CharID charId);
    PlayerData* getActivePlayer() { return getPlayer(getActiveSeat()); }
    PlayerData* getSelfPlayer() { return getPlayer(m_selfSeat); }
    /// Takes the place of whoever has that seat. Null, and nothing is stored, for a seat outside 1 to 9.
    PlayerData* addPlayer(const PlayerData& player);
    void removePlayer(int seat);
    void clearPlayers();
    /// Calls `visit` with each player within the room's capacity and the index of that seat in a message's arrays.
    template <class Visit>
    void forEachSeat(Visit visit) {
        for (PlayerData& player : m_players) {
            if (player.seatID <= m_room.capacity) visit(player, player.seatID - 1);
        }
    }

    int getActiveSeat() const { return m_game.curSeatID; }
    /// 0 while the player only watches.
    int getSelfSeat() const { return m_selfSeat; }
    void setSelfSeat(int seat) { m_selfSeat = seat; }
    /// Whether the player was dealt into a hand that is still running.
    bool isGaming() const;
    /// Whether the player sits, and not alone.
    bool isShowBox() const { return m_players.size() >= 2 && m_selfSeat != 0; }

    /// The index is the seat less one. Until the fees are cleared, the first one for an index stays.
    void setSeatTax(int index, Chips fee) { m_seatFees.emplace(index, fee); }
    Chips getTaxBySeatId(int index) const;
    void clearSeatTax() { m_seatFees.clear(); }

    /// What the players at the table have bought. An entry replaces that of the same player.
    void setTableInfoApdix(const Proto::tTableAppendix& entry) { m_boughtGold[+entry.charID] = entry.buyGold; }
    void eraseTableInfoApdix(Proto::CharID charId) { m_boughtGold.erase(charId); }
    std::uint32_t getUserBuyGold(Proto::CharID charId) const;

    bool autoTopUp = true;
    /// Whether the last hand ended because all but one had folded.
    bool lastHandWonDirectly = false;
    /// The state of the trial card for the master room.
    std::uint8_t tasteCard = 0;

private:
    Proto::stRoomInfo m_room;
    std::uint8_t m_rakeType = 0;
    GameData m_game;
    std::list<PlayerData> m_players;
    int m_selfSeat = 0;
    std::map<int, Chips> m_seatFees;
    std::map<Proto::CharID, std::uint32_t> m_boughtGold;
};
