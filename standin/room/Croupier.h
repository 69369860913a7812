// Runs one hand in time: gives each player his turn, announces what happens, and leaves the client the pauses that
// its animations take.
#pragma once

#include <functional>

#include "standin/room/TableMessages.h"

namespace standin {

/// Takes a message to the player, if he is there to hear it.
using Announce = std::function<void(Proto::Bytes)>;

class Croupier {
public:
    /// Deals in everybody who sits.
    Croupier(const Room& room, BySeat<Seat>& seats, SeatID button, const Deal& deal, Dice& dice, Announce announce);

    void step();

    const Hand& hand() const { return m_hand; }
    /// Set when the pots have been paid.
    const std::optional<Settlement>& settlement() const { return m_settlement; }
    /// Whether the client has had time to show the settlement.
    bool isDone() const;
    /// Of the turn, as the client's ring counts.
    int secondsLeft() const;

    /// The player's request. It counts only in his turn, and then as the nearest legal action.
    void playerActs(const Action& action, bool timedOut);
    /// Starts the turn anew, after the player has taken over from auto-play.
    void resumeTurnOf(SeatID seat);
    /// Takes a player out of the hand; what he has paid stays in the pot.
    void withdraw(SeatID seat);

private:
    enum class Phase { Betting, Sweeping, Dealing, Settled };

    void wait(Phase phase, double seconds);
    void startTurn(double animationSeconds);
    void turnIsDue();
    void perform(const Action& action, bool timedOut);
    void passTurn();
    void sweep();
    void dealOrSettle();
    void settle();

    const Room& m_room;
    BySeat<Seat>& m_seats;
    Dice& m_dice;
    Announce m_announce;
    TableMessages m_messages;
    Hand m_hand;
    std::optional<Settlement> m_settlement;

    Phase m_phase = Phase::Betting;
    double m_dueAt = 0;
    double m_turnStartedAt = 0;
    bool m_opponentWillAct = false;
    std::size_t m_potsAnnounced = 0;
};

}  // namespace standin
