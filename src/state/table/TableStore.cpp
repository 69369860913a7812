/*
 * Holds the current room, the hand and the players, who are looked up by seat or character id in
 * one list. Resets go through both the hand and each player, so that the two agree. The own seat
 * is kept as a number, which removals must clear along with the player.
 */
#include "state/table/TableStore.h"

#include "engine/core/Log.h"
#include "state/Records.h"

void TableStore::SetRoomInfoData(const Proto::stRoomInfo& room) {
    // The whole room is copied first and only then is the capacity cut, so the caller's record
    // keeps the number that was sent.
    m_room = room;
    if (room.capacity <= Proto::kMaxSeats) return;
    engine::log::warning("a room of {} seats is cut to {}", int{room.capacity}, Proto::kMaxSeats);
    m_room.capacity = Proto::kMaxSeats;
}

void TableStore::resetTurn() {
    m_game.turnMaxChip = 0;
    for (PlayerData& player : m_players) player.resetTurn();
}

void TableStore::resetGame() {
    m_game.reset();
    for (PlayerData& player : m_players) player.resetGame();
}

PlayerData* TableStore::getPlayer(int seat) {
    return records::find(m_players, &PlayerData::seatID, seat);
}

const PlayerData* TableStore::getPlayer(int seat) const {
    return records::find(m_players, &PlayerData::seatID, seat);
}

PlayerData* TableStore::getPlayerByCharID(Proto::CharID charId) {
    return records::find(m_players, &PlayerData::charID, charId);
}

PlayerData* TableStore::addPlayer(const PlayerData& player) {
    // Seat 0 must stay out of the list: it stands for no seat, and a lookup with it has to find
    // nobody.
    if (player.seatID < 1 || player.seatID > Proto::kMaxSeats) {
        engine::log::warning("there is no seat {} for player {}", player.seatID, player.charID);
        return nullptr;
    }
    return &records::put(m_players, &PlayerData::seatID, player.seatID, player);
}

void TableStore::removePlayer(int seat) {
    const bool removed = m_players.remove_if(records::withKey(&PlayerData::seatID, seat)) > 0;
    // Otherwise getSelfPlayer() would return whoever takes that seat next. Nothing changes if the
    // seat was empty.
    if (removed && seat == m_selfSeat) m_selfSeat = 0;
}

void TableStore::clearPlayers() {
    m_players.clear();
    m_selfSeat = 0;
}

bool TableStore::isGaming() const {
    const PlayerData* self = getPlayer(m_selfSeat);
    // Someone who has folded still counts until the hand is over, since only Waiting is ruled out.
    return self && self->status != PlayerStatus::Waiting && m_game.isHandRunning();
}

Chips TableStore::getTaxBySeatId(int index) const {
    return records::orEmpty(records::at(m_seatFees, index));
}

std::uint32_t TableStore::getUserBuyGold(Proto::CharID charId) const {
    // Id 0 belongs to no player, so it yields 0 even if an entry was stored under it.
    return charId == 0 ? 0 : records::orEmpty(records::at(m_boughtGold, charId));
}
