/*
 * Runs one hand of poker against the clock. Each phase sets a due time, and step(), called again
 * and again, moves on once it has passed: betting, sweeping the bets, then dealing the next street
 * and betting again, or settling. m_hand holds the state of play, while this class times it,
 * announces each change and writes the stacks back to the seats. Player actions and departures
 * come in between steps and may move the hand on early.
 */
#include "standin/room/Croupier.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace standin {
namespace {

// All in seconds.
constexpr int kTurn = 15;
constexpr double kTurnGrace = 3;  // Lets the client's own time-out arrive first.
constexpr double kAutoPlayPause = 1;
constexpr double kDealPerPlayer = 0.2;
constexpr double kBetsLand = 0.6;
constexpr double kSweep = 0.8;
constexpr double kBloodSweepDelay = 1;
constexpr double kStreetLands = 0.7;
constexpr double kShortestSettlement = 6;
constexpr double kPayoutPerPot = 2.5;

double now() {
    return engine::Clock::steadySeconds();
}

// Called while m_hand is being built: it hands over the stacks and marks who plays. A seat without
// chips is left out of the hand.
BySeat<Chips> dealIn(BySeat<Seat>& seats) {
    BySeat<Chips> stacks;
    for (SeatID seat : kAllSeats) {
        stacks[seat] = seats[seat].stack;
        seats[seat].isDealtIn = stacks[seat] > 0;
    }
    return stacks;
}

}  // namespace

Croupier::Croupier(const Room& room, BySeat<Seat>& seats, SeatID button, const Deal& deal, Dice& dice,
                   Announce announce)
    : m_room(room),
      m_seats(seats),
      m_dice(dice),
      m_announce(std::move(announce)),
      m_messages(room, seats),
      m_hand(room.stakes, dealIn(seats), button, deal) {
    // The first announcement goes out from inside the constructor, so the callback must already
    // work by then. Dealing to six players adds 1.2 seconds before the first turn's time counts.
    m_announce(Proto::bytesOf(m_messages.handStart(m_hand)));
    startTurn(kDealPerPlayer * m_hand.contenderCount());
}

void Croupier::step() {
    if (now() < m_dueAt) return;
    switch (m_phase) {
        case Phase::Betting: turnIsDue(); break;
        case Phase::Sweeping: sweep(); break;
        case Phase::Dealing: dealOrSettle(); break;
        case Phase::Settled: break;
    }
}

bool Croupier::isDone() const {
    return m_phase == Phase::Settled && now() >= m_dueAt;
}

int Croupier::secondsLeft() const {
    // The clamp matters at both ends: during an animation the turn's start lies ahead, and in the
    // grace time more than 15 seconds have passed. After 4.9 seconds, 11 are left.
    return std::clamp(kTurn - static_cast<int>(now() - m_turnStartedAt), 0, kTurn);
}

void Croupier::playerActs(const Action& action, bool timedOut) {
    // kNoSeat is tested first so that it is never used as an index into the seats.
    if (m_hand.toAct() == kNoSeat || !m_seats[m_hand.toAct()].isPlayer()) {
        return engine::log::debug("stand-in: an action out of turn is ignored");
    }
    if (!m_hand.isLegal(action)) engine::log::info("stand-in: an illegal action counts as the nearest legal one");
    perform(m_hand.nearestLegal(action), timedOut);
}

void Croupier::resumeTurnOf(SeatID seat) {
    // Starts the turn's time afresh, and picks the patience anew from whether the seat is still on
    // auto-play.
    if (m_hand.toAct() == seat) startTurn(0);
}

void Croupier::withdraw(SeatID seat) {
    // A player who goes while his win is only waiting to be shown still gets it.
    if (m_hand.isOver() && m_phase == Phase::Sweeping) sweep();
    // sweep() leaves the phase at Dealing, so a finished hand goes through both lines in one call.
    // settle() then clears isDealtIn, and the next line returns.
    if (m_hand.isOver() && m_phase == Phase::Dealing) settle();
    if (!std::exchange(m_seats[seat].isDealtIn, false)) return;

    // He takes along only what he has not bet.
    m_seats[seat].stack = m_hand.player(seat).left();
    const SeatID hadTurn = m_hand.toAct();
    if (hadTurn == seat) m_announce(m_messages.action(seat, {Action::Fold}));
    m_hand.forfeit(seat);
    // The turn may also have passed to nobody, which passTurn() handles as well.
    if (m_hand.toAct() != hadTurn) passTurn();
}

void Croupier::wait(Phase phase, double seconds) {
    m_phase = phase;
    m_dueAt = now() + seconds;
}

void Croupier::startTurn(double animationSeconds) {
    // Nobody left to act ends the betting round, once the last bets have landed.
    if (m_hand.toAct() == kNoSeat) return wait(Phase::Sweeping, animationSeconds + kBetsLand);
    const Seat& seat = m_seats[m_hand.toAct()];
    const auto thinking = seat.opponent ? seat.opponent->thinkingTime(m_dice) : std::nullopt;
    const double patience = seat.isOnAutoPlay() ? kAutoPlayPause : kTurn + kTurnGrace;
    // Remembered so that turnIsDue() knows whether the time that ran out was an opponent's
    // thinking or a player's patience.
    m_opponentWillAct = thinking.has_value();
    m_turnStartedAt = now() + animationSeconds;
    wait(Phase::Betting, animationSeconds + thinking.value_or(patience));
}

void Croupier::turnIsDue() {
    if (m_opponentWillAct) return perform(m_seats[m_hand.toAct()].opponent->decide(m_hand, m_dice), false);
    // A player on auto-play comes here too, after one second instead of 18, and it counts as
    // another time-out.
    perform(m_hand.nearestLegal({Action::Check}), true);
}

void Croupier::perform(const Action& action, bool timedOut) {
    // Kept before act(), which may move the turn.
    const SeatID id = m_hand.toAct();
    m_hand.act(id, action);
    m_announce(m_messages.action(id, action));

    if (Seat& seat = m_seats[id]; seat.isPlayer()) {
        const bool wasOnAutoPlay = seat.isOnAutoPlay();
        seat.timeOutsInARow = timedOut ? seat.timeOutsInARow + 1 : 0;
        // Announced only when this time-out switches auto-play on, not at each later one.
        if (seat.isOnAutoPlay() && !wasOnAutoPlay) m_announce(Proto::bytesOf(m_messages.about<Proto::stAutoPlay>(id)));
    }
    passTurn();
}

void Croupier::passTurn() {
    if (m_hand.toAct() != kNoSeat) {
        auto next = m_messages.about<Proto::stNextAction>(m_hand.toAct());
        next.turnMaxChip = m_hand.largestBet();
        m_announce(Proto::bytesOf(next));
    }
    startTurn(0);
}

void Croupier::sweep() {
    m_hand.collectBets();
    const std::vector<Pot> pots = m_hand.pots();
    // Hands over how many pots were announced before and stores the new number, which settle()
    // compares later.
    m_announce(m_messages.pots(pots, std::exchange(m_potsAnnounced, pots.size())));
    wait(Phase::Dealing, kSweep + (m_room.kind == RoomKind::Blood ? kBloodSweepDelay : 0));
}

void Croupier::dealOrSettle() {
    if (m_hand.isOver()) return settle();
    m_hand.dealNextStreet();
    m_announce(m_messages.street(m_hand));
    // When nobody can bet any more, startTurn() goes straight on to sweeping, so the remaining
    // streets follow by themselves, each about 1.3 seconds before its sweep.
    startTurn(kStreetLands);
}

void Croupier::settle() {
    // A player who left after the sweep may have taken a side pot's reason with him.
    if (m_hand.pots().size() != m_potsAnnounced) sweep();
    m_settlement = m_hand.settle();
    for (SeatID seat : kAllSeats) {
        // Those who withdrew are no longer dealt in, so the stack they left with is not
        // overwritten.
        if (std::exchange(m_seats[seat].isDealtIn, false)) m_seats[seat].stack = m_settlement->stacks[seat];
    }
    if (m_settlement->isShowdown) {
        m_announce(Proto::bytesOf(m_messages.about<Proto::stSeatFees>(kNoSeat)));
        m_announce(m_messages.showdown(m_hand, *m_settlement));
    } else {
        m_announce(Proto::bytesOf(m_messages.directWin(m_settlement->pots.front())));
    }
    // Also replaces the phase and time that a late sweep() above has set. One pot gives the
    // shortest time, 6 seconds; three pots give 11.
    wait(Phase::Settled, std::max(kShortestSettlement, (m_settlement->pots.size() + 1) * kPayoutPerPot + 1));
}

}  // namespace standin
