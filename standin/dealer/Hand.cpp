/*
 * Keeps the bets, the turn and the pots of one hand. The constructor posts the blinds, then act
 * and forfeit move the turn until toAct is kNoSeat. The owner then calls collectBets, followed by
 * dealNextStreet or, once isOver, by settle. Pots are not stored: they are worked out from what
 * each player has paid, less his bet in the current round.
 */
#include "standin/dealer/Hand.h"

#include <limits>

#include "state/cards/CGameLogic.h"

namespace standin {
namespace {

// Indexed by Street.
constexpr int kOpenCards[] = {0, 3, 4, 5};
/// A raise is broadcast in 32 bits.
constexpr Chips kLargestRaise = std::numeric_limits<std::int32_t>::max();

/// Odd chips go one each to the winners who sit first after the button.
void award(Pot& pot, const BySeat<Settlement::ShownHand>& shown) {
    std::vector<FiveCards> hands;
    for (SeatID seat : pot.contenders) hands.push_back(shown[seat].best);
    // A lone contender wins without a comparison, as his hand may never have been worked out.
    // Winners are indices into hands, which runs parallel to pot.contenders.
    const UserWinList winners = hands.size() == 1 ? UserWinList{0} : CGameLogic::SelectMaxUser(hands);
    const Chips count = std::ssize(winners);
    for (Chips place = 0; place < count; ++place) {
        // 100 chips among three winners give 34, 33 and 33.
        pot.won[pot.contenders[winners[place]]] = pot.chips / count + (place < pot.chips % count);
    }
}

}  // namespace

Hand::Hand(const Stakes& stakes, const BySeat<Chips>& stacks, SeatID button, const Deal& deal)
    : m_stakes(stakes), m_deal(deal), m_button(button) {
    for (SeatID seat : kAllSeats) {
        m_players[seat].stack = stacks[seat];
        pay(seat, stakes.ante);
    }
    const auto isDealtIn = [&](SeatID seat) { return stacks[seat] > 0; };
    // With two players the button itself posts the small blind.
    m_smallBlindSeat = contenderCount() == 2 ? button : seatAfter(button, isDealtIn);
    m_bigBlindSeat = seatAfter(m_smallBlindSeat, isDealtIn);
    pay(m_smallBlindSeat, stakes.smallBlind);
    pay(m_bigBlindSeat, stakes.bigBlind());
    m_largestBet = stakes.ante + stakes.bigBlind();  // Also when the big blind is short.
    m_raiseStep = stakes.bigBlind();
    // The big blind has no actedAt yet, so he still gets a turn when everybody just calls.
    passTurnFrom(m_bigBlindSeat);
}

FiveCards Hand::board() const {
    FiveCards cards{};
    std::copy_n(m_deal.board.begin(), kOpenCards[static_cast<int>(m_street)], cards.begin());
    return cards;
}

int Hand::contenderCount() const {
    return static_cast<int>(std::ranges::count_if(m_players, &Player::contends));
}

Chips Hand::potTotal() const {
    Chips total = 0;
    for (const Player& player : m_players) total += player.paid;
    return total;
}

Chips Hand::toCall() const {
    return m_toAct == kNoSeat ? 0 : m_largestBet - m_players[m_toAct].bet;
}

bool Hand::isLegal(const Action& action) const {
    if (m_toAct == kNoSeat) return false;
    if (m_stakes.allInOrFold) return action.kind == Action::Fold || action.kind == Action::AllIn;
    const Chips left = m_players[m_toAct].left();
    switch (action.kind) {
        case Action::Fold: return true;
        case Action::Check: return toCall() == 0;
        // A call that would take his last chip does not count as a call but as an all-in.
        case Action::Call: return toCall() > 0 && toCall() < left;
        case Action::Raise: return isBettingOpen() && isLegalRaise(action.amount);
        // When the betting is closed to him, an all-in may only answer the bet, not raise it.
        case Action::AllIn: return isBettingOpen() || left <= toCall();
    }
    return false;
}

Action Hand::nearestLegal(const Action& action) const {
    // Takes the first legal choice in the order given, and a fold when none is.
    const auto firstLegal = [this](std::initializer_list<Action> choices) {
        const auto* found = std::ranges::find_if(choices, [this](const Action& choice) { return isLegal(choice); });
        return found == choices.end() ? Action{Action::Fold} : *found;
    };
    const Action check{Action::Check}, call{Action::Call}, allIn{Action::AllIn};
    if (action.kind == Action::Fold || action.kind == Action::Check) return firstLegal({action});
    if (action.kind == Action::AllIn) return firstLegal({allIn, call});
    if (action.kind == Action::Call || action.amount <= toCall()) return firstLegal({check, call, allIn});
    // With 100 to call and a raise step of 100, a raise of 150 becomes 200. If he has no more than
    // 200 he goes all-in, and if the betting is closed to him he calls.
    return firstLegal({action, {Action::Raise, std::max(action.amount, smallestRaise())}, allIn, call});
}

bool Hand::act(SeatID seat, const Action& action) {
    if (seat != m_toAct || !isLegal(action)) return false;
    Player& player = m_players[seat];
    switch (action.kind) {
        case Action::Fold: player.hasFolded = true; break;
        case Action::Check: break;
        case Action::Call: pay(seat, toCall()); break;
        case Action::Raise: pay(seat, action.amount); break;
        case Action::AllIn: pay(seat, player.left()); break;
    }
    // This must come before m_largestBet changes, or the difference would be lost. From 100, a
    // raise to 300 makes the step 200; a short all-in to 150 leaves a step of 100 as it was.
    m_raiseStep = std::max(m_raiseStep, player.bet - m_largestBet);
    m_largestBet = std::max(m_largestBet, player.bet);
    // Matching the largest bet marks him as done until somebody raises it.
    player.actedAt = m_largestBet;
    passTurnFrom(seat);
    return true;
}

void Hand::forfeit(SeatID seat) {
    if (contenderCount() == 1) return;
    m_players[seat].hasFolded = true;
    // The turn moves if the leaver held it, or if his going leaves the player in turn nobody to
    // bet against. Otherwise it stays.
    if (m_toAct != kNoSeat && !mustAct(m_toAct)) passTurnFrom(m_toAct);
}

void Hand::collectBets() {
    for (SeatID seat : kAllSeats) {
        // paid keeps its value, so clearing bet is what moves the chips into the pots.
        m_players[seat].bet = 0;
        m_players[seat].actedAt.reset();
    }
    m_largestBet = 0;
    m_raiseStep = m_stakes.bigBlind();
}

std::vector<Pot> Hand::pots() const {
    const auto sweptIn = [this](SeatID seat) { return m_players[seat].paid - m_players[seat].bet; };
    // Each different amount that a contender has paid closes one pot, lowest first. If contenders
    // paid 100, 300 and 300 and a folded player 50, the main pot holds 350 for three and the side
    // pot 400 for two.
    std::set<Chips> ceilings;
    for (SeatID seat : kAllSeats) {
        if (m_players[seat].contends() && sweptIn(seat) > 0) ceilings.insert(sweptIn(seat));
    }
    // Blinds that were left behind go to a player who has paid nothing yet.
    if (ceilings.empty() && std::ranges::any_of(kAllSeats, sweptIn)) ceilings.insert(0);

    std::vector<Pot> pots;
    Chips floor = 0;
    for (Chips ceiling : ceilings) {
        // The last pot also takes whatever a player who left had paid above it.
        const bool isLast = ceiling == *ceilings.rbegin();
        Pot& pot = pots.emplace_back();
        for (int step : kAllSeats) {
            // Starts at the seat after the button and ends at the button, which gives contenders
            // the order that award relies on for odd chips.
            const SeatID seat = (m_button + step - 1) % Proto::kMaxSeats + 1;
            pot.paidIn[seat] = std::max<Chips>(0, (isLast ? sweptIn(seat) : std::min(sweptIn(seat), ceiling)) - floor);
            pot.chips += pot.paidIn[seat];
            if (m_players[seat].contends() && sweptIn(seat) >= ceiling) pot.contenders.push_back(seat);
        }
        floor = ceiling;
    }
    return pots;
}

bool Hand::isOver() const {
    // When the players are all-in early, toAct stays kNoSeat, but the streets are still dealt up
    // to the river.
    return m_toAct == kNoSeat && (contenderCount() == 1 || m_street == Street::River);
}

void Hand::dealNextStreet() {
    m_street = static_cast<Street>(static_cast<int>(m_street) + 1);
    // Needs the bets cleared first, since mustAct compares actedAt with the largest bet.
    passTurnFrom(m_button);
}

Settlement Hand::settle() const {
    Settlement result{.isShowdown = contenderCount() > 1, .pots = pots()};
    for (SeatID seat : kAllSeats) {
        result.stacks[seat] = m_players[seat].left();
        if (!result.isShowdown || !m_players[seat].contends()) continue;
        Settlement::ShownHand& shown = result.shown[seat];
        shown.type = CGameLogic::FiveFromSeven(holeCards(seat), m_deal.board, shown.best, false);
    }
    for (Pot& pot : result.pots) {
        award(pot, result.shown);
        // An uncalled bet comes back this way: 500 against an all-in of 200 makes a pot of 400 for
        // both and one of 300 that only the bettor can win.
        for (SeatID seat : pot.contenders) result.stacks[seat] += pot.won[seat];
    }
    return result;
}

void Hand::pay(SeatID seat, Chips chips) {
    Player& player = m_players[seat];
    // A short stack pays what it has, and an empty seat pays nothing.
    chips = std::min(chips, player.left());
    player.bet += chips;
    player.paid += chips;
}

void Hand::passTurnFrom(SeatID seat) {
    m_toAct = seatAfter(seat, [this](SeatID next) { return mustAct(next); });
}

bool Hand::mustAct(SeatID seat) const {
    const Player& player = m_players[seat];
    // An empty actedAt equals no bet, not even 0, so each player gets a turn in a new round.
    if (!player.canAct() || player.actedAt == m_largestBet) return false;
    // With nobody left to bet against, all he can do is answer a larger bet.
    return std::ranges::any_of(m_players, [&](const Player& other) {
        return &other != &player && (other.canAct() || (other.contends() && other.bet > player.bet));
    });
}

/// Short all-ins reopen the betting for a player who has acted only once they add up to a full raise.
bool Hand::isBettingOpen() const {
    const auto& actedAt = m_players[m_toAct].actedAt;
    // After he acted at 100 with a step of 100, an all-in to 150 keeps the betting closed to him;
    // a further one to 200 opens it.
    return !actedAt || m_largestBet - *actedAt >= m_raiseStep;
}

/// Less than a full raise will do when it covers all that any opponent has.
bool Hand::isLegalRaise(Chips amount) const {
    const Player& player = m_players[m_toAct];
    // A raise must leave him some chips; putting in all of them is an AllIn.
    if (amount <= toCall() || amount >= player.left() || amount > kLargestRaise) return false;
    return amount >= smallestRaise() || std::ranges::all_of(m_players, [&](const Player& other) {
               return &other == &player || !other.contends() || other.bet + other.left() <= player.bet + amount;
           });
}

}  // namespace standin
