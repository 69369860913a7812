/*
 * Plays a computer seat's turn: decide() takes a wish from the script, or from the style once the
 * script is empty, and has the hand turn it into a legal action. The plausible style weighs a
 * sampled winning chance against a threshold that rises with the price of the call. Randomness
 * comes from the Dice passed in, and the script is the one thing that a turn uses up here.
 */
#include "standin/dealer/Opponent.h"

#include "state/cards/CGameLogic.h"

namespace standin {
namespace {

constexpr double kSteadyThinkingSeconds = 1;
constexpr int kTrialDeals = 60;
constexpr double kShovingHand = 0.55;
constexpr double kStrongHand = 0.68;
constexpr double kValueRaiseChance = 0.65;
constexpr double kBluffChance = 0.1;

/// How often the player's cards beat one unknown hand. He sees no more than a person would.
double strengthOf(const Hand& hand, Dice& dice) {
    constexpr SeatID kOwn = 1, kRival = 2;
    Deal known{.board = hand.board()};
    known.holeCards[kOwn] = hand.holeCards(hand.toAct());

    double wins = 0;
    for (int trial = 0; trial < kTrialDeals; ++trial) {
        const Deal deal = known.completed(dice);
        FiveCards own, rival;
        CGameLogic::FiveFromSeven(deal.holeCards[kOwn], deal.board, own, false);
        CGameLogic::FiveFromSeven(deal.holeCards[kRival], deal.board, rival, false);
        const auto outcome = CGameLogic::CompareCard(own, rival);
        // A tie counts half, so 30 wins and 6 ties in 60 deals make a strength of 0.55.
        if (outcome != CGameLogic::Outcome::Worse) wins += outcome == CGameLogic::Outcome::Tie ? 0.5 : 1;
    }
    return wins / kTrialDeals;
}

/// The strength that a call takes: more at a bad price, for much of the stack and against many.
double callingStrength(const Hand& hand) {
    if (hand.stakes().allInOrFold) return kShovingHand;
    const double left = hand.player(hand.toAct()).left();
    const double price = std::min<double>(left, hand.toCall());
    const double potOdds = price / (hand.potTotal() + price);
    // With 100 to call, 1,000 left, 300 in the pot and 3 contenders this is 0.27 + 0.125 + 0.022 +
    // 0.03 = 0.447.
    return 0.27 + 0.5 * potOdds + 0.22 * price / left + 0.01 * hand.contenderCount();
}

/// Between half the pot and all of it on top of the call, in whole big blinds.
Action potSizedRaise(const Hand& hand, Dice& dice) {
    const Chips bigBlind = hand.stakes().bigBlind();
    const auto onTop = static_cast<Chips>((hand.potTotal() + hand.toCall()) * dice.real(0.5, 1));
    // A pot of 300, 40 to call and a roll of 0.6 give about 204 on top, cut to 200 at a big blind
    // of 20, so the raise is 240. Anything under one big blind is lifted to one.
    return {Action::Raise, hand.toCall() + std::max(bigBlind, onTop / bigBlind * bigBlind)};
}

Action plausibleAction(const Hand& hand, Dice& dice) {
    const double strength = strengthOf(hand, dice);
    const double needed = callingStrength(hand);
    // An all-in-or-fold turn does not count as free even with nothing to call, so weak cards fold
    // there.
    const bool isFree = hand.toCall() == 0 && !hand.stakes().allInOrFold;
    const bool isStrong = strength >= std::max(kStrongHand, needed + 0.2);
    if (dice.chance(isStrong ? kValueRaiseChance : isFree ? kBluffChance : 0)) return potSizedRaise(hand, dice);
    return {isFree || strength >= needed ? Action::Call : Action::Fold};
}

}  // namespace

void Opponent::addScript(std::string_view script) {
    std::ranges::copy(parseActions(script), std::back_inserter(m_script));
}

std::optional<double> Opponent::thinkingTime(Dice& dice) const {
    if (m_script.empty() && m_style == Style::Stalling) return std::nullopt;
    return m_script.empty() && m_style == Style::Plausible ? dice.real(0.8, 2.6) : kSteadyThinkingSeconds;
}

Action Opponent::decide(const Hand& hand, Dice& dice) {
    return hand.nearestLegal(wish(hand, dice));
}

Action Opponent::wish(const Hand& hand, Dice& dice) {
    if (!m_script.empty()) {
        const Action next = m_script.front();
        m_script.pop_front();
        return next;
    }
    if (m_style == Style::Plausible) return plausibleAction(hand, dice);
    return {m_style == Style::Passive ? Action::Call : Action::Check};
}

}  // namespace standin
