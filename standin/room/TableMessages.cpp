/*
 * Builds the messages that describe the table, from the room and seats as they are at the call and
 * from the hand or settlement passed in; it changes none of them. Messages of one fixed shape are
 * returned as structs, while those with a list behind them, or whose type depends on the case,
 * come back as bytes. Seats count from 1 and the arrays in the messages from 0, hence the many
 * seat - 1. Before a showdown, hole cards leave through playerCards(), which gives the player's
 * own.
 */
#include "standin/room/TableMessages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace standin {
namespace {

/// The jackpot's pool as the enter answer gives it.
constexpr Proto::Chips kJackpotPool = 2'468'024;
/// What the hand start tells of the rake: a plain rake, or a record fee taken from the table.
constexpr std::uint8_t kPlainRake = 1;
constexpr std::uint8_t kRecordFee = 2;

// Brings messages of different types to one return type, which action() and street() need.
template <Proto::Packed M>
Message copyOf(const M& message) {
    const Proto::Bytes bytes = Proto::bytesOf(message);
    return {bytes.begin(), bytes.end()};
}

// Fills the fields that a table entry and a sit notice have in common. The seat must be taken,
// since the person is read without a check.
void describe(auto& entry, const Seat& seat) {
    entry.chips = seat.stack;
    entry.platformID = seat.person->account;
    entry.nickName = seat.person->name;
    entry.sex = seat.person->isFemale;
    entry.expiry = {seat.person->headFrameUntil, seat.person->cardBackUntil, seat.person->tableSkinUntil};
}

Proto::tPoolResult resultOf(const Pot& pot) {
    Proto::tPoolResult result;
    for (SeatID seat : kAllSeats) {
        result.won[seat - 1] = pot.won[seat];
        result.paidIn[seat - 1] = pot.paidIn[seat];
    }
    return result;
}

}  // namespace

SeatID TableMessages::playerSeat() const {
    // Starting from kNoSeat, the search covers the table from its first seat; kNoSeat comes back
    // when the player has none.
    return seatAfter(kNoSeat, [this](SeatID seat) { return m_seats[seat].isPlayer(); });
}

Proto::stRoomInfo TableMessages::roomInfo() const {
    Proto::stRoomInfo info;
    info.roomID = m_room.id;
    info.roomType = m_room.type;
    info.name = m_room.name();
    info.smallBlind = m_room.stakes.smallBlind;
    info.bigBlind = m_room.stakes.bigBlind();
    info.capacity = m_room.capacity;
    info.minChip = m_room.minBuyIn();
    info.maxChip = m_room.maxBuyIn();
    info.matchID = m_room.matchId;
    info.matchUniqueID = m_room.matchUniqueId;
    info.tableIdx = m_room.tableNumber;
    info.needPassword = !m_room.password.empty();
    // A locked room sends its ante in this field; for other rooms it keeps its default.
    if (info.needPassword) info.roomEndTime = m_room.stakes.ante;
    info.bonusAmount = kJackpotPool;
    return info;
}

// Without a hand the blinds, board, cards and pots keep their defaults, and the message tells just
// who sits where.
Message TableMessages::snapshot(const Hand* hand, int secondsLeft) const {
    Proto::stTableInfo table;
    if (hand) {
        table.dealerSeatID = hand->button();
        table.smallBlindSeatID = hand->smallBlindSeat();
        table.maxBlindSeatID = hand->bigBlindSeat();
        table.curSeatID = hand->toAct();
        table.turnTimeLeft = secondsLeft;
        table.turnMaxChip = hand->largestBet();
        std::ranges::copy(hand->board(), table.publicCards);
        std::ranges::copy(playerCards(*hand), table.handCards);
        for (int index = 0; const Pot& pot : hand->pots()) table.pools[index++] = pot.chips;
    }
    std::vector<Proto::tTablePlayer> players;
    for (SeatID seat : kAllSeats) {
        if (m_seats[seat].person) players.push_back(entryOf(seat, hand));
    }
    return Proto::pack(table, players);
}

Proto::stUserSit TableMessages::sit(SeatID seat) const {
    auto sit = about<Proto::stUserSit>(seat);
    describe(sit, m_seats[seat]);
    // The buy-in has already been taken from the player's chips when playerSits() calls this, so
    // the figure leaves it out.
    sit.chipsOutside = m_seats[seat].person->chips;
    return sit;
}

Proto::stStartGame TableMessages::handStart(const Hand& hand) const {
    auto start = about<Proto::stStartGame>(playerSeat());
    start.curSeatID = hand.toAct();
    start.dealerSeatID = hand.button();
    start.smallBlindSeatID = hand.smallBlindSeat();
    start.maxBlindSeatID = hand.bigBlindSeat();
    // The bets and stacks here come from the hand, not from the seats, whose stacks are still
    // those from before the blinds.
    start.minChip = hand.largestBet();
    for (SeatID seat : kAllSeats) {
        start.blinds[seat - 1] = hand.player(seat).bet;
        start.totalChip[seat - 1] = hand.player(seat).stack;
    }
    std::ranges::copy(playerCards(hand), start.handCards);
    start.olticks = engine::Clock::unixSeconds();
    start.smallBlind = hand.stakes().smallBlind;
    // Zero means that no rise is planned. Otherwise the time is rounded up, so 12.2 seconds are
    // told as 13, and a moment already past is told as 0 rather than wrapping round as an unsigned
    // number.
    if (m_room.nextBlindRiseAt > 0) {
        const double left = std::ceil(m_room.nextBlindRiseAt - engine::Clock::steadySeconds());
        start.nextIncBlindRemainTime = static_cast<std::uint32_t>(std::max(0.0, left));
    }
    start.preBlind = hand.stakes().ante;
    start.rakeType = m_room.takesRecordFee ? kRecordFee : kPlainRake;
    return start;
}

Message TableMessages::action(SeatID seat, const Action& action) const {
    switch (action.kind) {
        case Action::Fold: return copyOf(about<Proto::stFold>(seat));
        case Action::Check: return copyOf(about<Proto::stCheck>(seat));
        case Action::Call: return copyOf(about<Proto::stCall>(seat));
        case Action::AllIn: return copyOf(about<Proto::stAllIn>(seat));
        // The one action that carries an amount, so it is built below.
        case Action::Raise: break;
    }
    auto raise = about<Proto::stRaise>(seat);
    raise.amount = static_cast<std::int32_t>(action.amount);
    return copyOf(raise);
}

Message TableMessages::pots(const std::vector<Pot>& pots, std::size_t atLeast) const {
    // Padded with default entries but never cut: one pot with atLeast 3 gives three entries, four
    // pots give four.
    std::vector<Proto::tPoolAmount> amounts(std::max(pots.size(), atLeast));
    for (std::size_t index = 0; index < pots.size(); ++index) amounts[index].chip = pots[index].chips;
    return Proto::pack(about<Proto::stPoolChips>(kNoSeat), amounts);
}

Message TableMessages::street(const Hand& hand) const {
    // The empty message passed in chooses the type; the card and the next seat to act are filled
    // in the same way for both streets.
    const auto oneCard = [&](auto message, Card card) {
        message.card = card;
        message.curSeatID = hand.toAct();
        return copyOf(about(kNoSeat, message));
    };
    const FiveCards board = hand.board();
    if (hand.street() == Hand::Street::Turn) return oneCard(Proto::stTurn(), board[3]);
    if (hand.street() == Hand::Street::River) return oneCard(Proto::stRiver(), board[4]);
    // Every street but the turn and river ends here, so this must not be called before the flop is
    // on the board.
    auto flop = about<Proto::stFlop>(kNoSeat);
    std::copy_n(board.begin(), std::size(flop.cards), flop.cards);
    flop.curSeatID = hand.toAct();
    return copyOf(flop);
}

Message TableMessages::showdown(const Hand& hand, const Settlement& settlement) const {
    auto end = about<Proto::stOpenCard>(kNoSeat);
    for (SeatID seat : kAllSeats) {
        // Taken from the seats, which during a hand hold the stacks from before the blinds. The
        // outcome must be written there first if the totals are to show it.
        end.totalChip[seat - 1] = m_seats[seat].stack;
        // Those who no longer contend keep default cards and results, so their hands are not
        // revealed.
        if (!hand.player(seat).contends()) continue;
        std::ranges::copy(hand.holeCards(seat), end.handCards[seat - 1]);
        end.results[seat - 1].cardType = static_cast<std::uint8_t>(settlement.shown[seat].type);
        std::ranges::copy(settlement.shown[seat].best, end.results[seat - 1].bestCards);
    }
    std::vector<Proto::tPoolResult> pots;
    std::ranges::transform(settlement.pots, std::back_inserter(pots), resultOf);
    return Proto::pack(end, pots);
}

Proto::stDirectWin TableMessages::directWin(const Pot& pot) const {
    // The pot needs at least one contender; the first is taken as the winner.
    const SeatID winner = pot.contenders.front();
    auto end = about<Proto::stDirectWin>(winner);
    end.won = pot.chips;
    end.paidIn = pot.paidIn[winner];
    for (SeatID seat : kAllSeats) end.totalChip[seat - 1] = m_seats[seat].stack;
    return end;
}

Proto::tTablePlayer TableMessages::entryOf(SeatID seat, const Hand* hand) const {
    using Entry = Proto::tTablePlayer;
    Entry entry;
    entry.charID = m_seats[seat].person->charID;
    entry.seatID = seat;
    describe(entry, m_seats[seat]);
    // Somebody who sat down during the hand is listed with his stack, but with no bets or status
    // from a hand that he is not in.
    if (!hand || !m_seats[seat].isDealtIn) return entry;
    const Hand::Player& player = hand->player(seat);
    entry.chipInTurn = player.bet;
    entry.chipInGame = player.paid;
    // Folding is asked first. Of those still in, whoever can no longer act is all in.
    entry.status = player.hasFolded ? Entry::Folded : player.canAct() ? Entry::Playing : Entry::AllIn;
    return entry;
}

HoleCards TableMessages::playerCards(const Hand& hand) const {
    const SeatID seat = playerSeat();
    // A watcher, or a player who was not dealt in, gets empty cards, and the hand is not asked
    // about a seat that has none.
    return seat != kNoSeat && m_seats[seat].isDealtIn ? hand.holeCards(seat) : HoleCards{};
}

}  // namespace standin
