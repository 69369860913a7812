/*
 * Plays poker hands against the Hand class and checks who may act, what the pots hold and where
 * the chips end up. One test replays a table of written hands, another throws random actions at
 * random hands and compares the answers with a second reading of the betting rules. In both, a
 * betting round ends when no seat is to act; dealOn then gathers the bets and deals until somebody
 * can act or the hand is over, and settle comes after that. The last test counts how often an
 * Opponent folds.
 */
#include "standin/dealer/Hand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "standin/dealer/Opponent.h"

namespace standin {
namespace {

/// Moves on to the next player's turn or to the end of the hand.
void dealOn(Hand& hand) {
    // One street may not be enough: after an all-in there can be nobody left to bet, and the loop
    // then deals the board out. Bets are collected before isOver is asked, so the last round is in
    // the pots when a caller settles.
    while (hand.toAct() == kNoSeat) {
        hand.collectBets();
        if (hand.isOver()) return;
        hand.dealNextStreet();
    }
}

Chips sum(const BySeat<Chips>& chips) {
    return std::accumulate(chips.begin(), chips.end(), Chips{0});
}

struct KnownHand {
    const char* name;
    BySeat<Chips> stacks;
    /// Seat and action in turn. One marked "!" has to be refused.
    std::vector<std::string> turns;
    // Main pot first. When all-ins split the pot, an uncalled rest is listed as a last pot of its
    // own. Stacks of 200, 500, 900 and 1500 all in give 4 x 200 = 800, 3 x 300 = 900, 2 x 400 =
    // 800 and the 600 that go back to seat 4.
    std::vector<Chips> pots;
    BySeat<Chips> stacksAfter;
    Stakes stakes{.smallBlind = 50};
    std::string board = "2c 7d 9h Js 3s";
    SeatID button = 1;
};

// With the usual board, a lower seat beats a higher one.
const std::map<SeatID, std::string> kHoleCards{{1, "As Ah"}, {2, "Ks Kh"}, {3, "Qs Qh"}, {4, "5d 4d"}};

// Amounts are the chips a player adds, not the total he raises to. In the hand about minimum
// raises seat 1 adds 350, which is 250 over the big blind of 100. Seat 2 has 50 in already, owes
// 300 and must raise by another 250, so 549 is refused and 550 accepted.
const KnownHand kKnownHands[] = {
    {"the blinds follow the button over empty seats, and a walk goes to the big blind",
     {1000, 0, 1000, 1000},
     {"!1 fold", "3 fold", "4 fold"},
     {150},
     {1050, 0, 1000, 950},
     {50},
     "",
     3},
    {"heads-up the button is the small blind, first before the flop and last after it",
     {1000, 1000},
     {"!1 check", "1 call", "!2 call", "2 check", "2 check", "1 raise 100", "2 fold"},
     {300},
     {1100, 900}},
    {"the big blind has the option to raise",
     {1000, 1000, 1000},
     {"1 call", "2 call", "3 raise 200", "1 fold", "2 fold"},
     {500},
     {900, 900, 1200}},
    {"a raise is at least the last raise, and a bet at least the big blind",
     {5000, 5000, 5000},
     {"!1 raise 199", "1 raise 350", "!2 raise 549", "2 raise 550", "3 fold", "1 call", "!2 raise 99", "!2 raise -100",
      "!2 raise 4401", "2 raise 100", "1 fold"},
     {1400},
     {4400, 5700, 4900}},
    {"less than a full raise is allowed when it covers every opponent",
     {1000, 150},
     {"!1 raise 99", "1 raise 100", "!2 call", "2 all-in"},
     {300},
     {1150, 0}},
    {"a short all-in does not reopen the betting",
     {1000, 1000, 400},
     {"1 raise 300", "2 call", "3 all-in", "!1 raise 400", "!1 all-in", "1 call", "!2 raise 400", "2 call", "2 fold"},
     {1200},
     {1800, 600, 0}},
    {"two short all-ins that add up to a raise reopen it",
     {400, 500, 2000, 2000},
     {"4 raise 300", "1 all-in", "2 all-in", "3 call", "4 raise 400", "3 fold"},
     {1600, 300, 200},
     {1600, 300, 1500, 1500}},
    {"side pots go to the best of those who paid, and the uncalled rest comes back",
     {200, 500, 900, 1500},
     {"4 all-in", "1 all-in", "2 all-in", "3 all-in"},
     {800, 900, 800, 600},
     {800, 900, 800, 600}},
    {"the odd chip of a split pot goes to the first winner after the button",
     {100, 100, 100},
     {"1 all-in", "2 fold", "3 all-in"},
     {205},
     {102, 95, 103},
     {5},
     "Ac Kc Qc Jc Tc"},
    {"antes go into the pot, and a player who covers only part of one wins only as much",
     {6, 1000, 1000},
     {"2 call", "3 check", "2 all-in", "3 all-in"},
     {18, 1988},
     {18, 1988, 0},
     {50, 10}},
    {"a short big blind leaves the price of a call at the full blind",
     {1000, 1000, 30},
     {"1 call", "2 fold"},
     {90, 90},
     {1080, 950, 0}},
    {"nobody acts when the blinds leave no bet to answer", {1000, 30}, {}, {60, 20}, {1030, 0}},
    {"an all-in table knows only all-in and fold",
     {1000, 1000, 1000},
     {"!1 call", "!1 raise 300", "1 fold", "2 all-in", "3 all-in"},
     {2000},
     {1000, 2000, 0},
     {50, 0, true}},
};

TEST(Hand, KnownHandsEndAsTheRulesSay) {
    Dice dice(1);
    for (const KnownHand& known : kKnownHands) {
        SCOPED_TRACE(known.name);
        // Cards that a case leaves open are drawn from the dice, so a case without a board has to
        // end before its cards matter.
        Hand hand(known.stakes, known.stacks, known.button, Deal::stacked(kHoleCards, known.board).completed(dice));
        for (const std::string& turn : known.turns) {
            dealOn(hand);
            const bool isLegal = turn[0] != '!';
            const std::string_view text = std::string_view(turn).substr(isLegal ? 0 : 1);
            // A refused action must leave the hand as it was, because the next turn in the list is
            // played on the same hand.
            EXPECT_EQ(hand.act(text[0] - '0', parseActions(text.substr(1)).at(0)), isLegal) << turn;
        }
        dealOn(hand);
        EXPECT_TRUE(hand.isOver());
        const Settlement settlement = hand.settle();
        std::vector<Chips> pots;
        std::ranges::transform(settlement.pots, std::back_inserter(pots), &Pot::chips);
        EXPECT_EQ(pots, known.pots);
        EXPECT_EQ(settlement.stacks.values, known.stacksAfter.values);
    }
}

TEST(Hand, BlindsLeftBehindGoToAPlayerWhoHasPaidNothing) {
    Hand hand({.smallBlind = 50}, {1000, 1000, 1000}, 1, Deal());
    // Seats 2 and 3 hold the blinds of 50 and 100. Seat 1 has paid nothing but is the last one
    // left, so all 150 must go to him or they would vanish.
    hand.forfeit(2);
    hand.forfeit(3);
    dealOn(hand);
    EXPECT_EQ(hand.settle().stacks.values, (BySeat<Chips>{1150, 950, 900}.values));
}

/// Judges actions by books of its own, which share no state with the hand's.
class Referee {
public:
    explicit Referee(const Hand& hand) : m_hand(hand) { startRound(); }

    void startRound() {
        const Stakes& stakes = m_hand.stakes();
        // Before the flop a player's bet includes his ante, so the price does too. The full big
        // blind counts even if its owner had too few chips to pay it.
        m_price = m_hand.street() == Hand::Street::PreFlop ? stakes.ante + stakes.bigBlind() : 0;
        m_fullRaise = stakes.bigBlind();
        m_hasActed = {};
    }

    bool allows(SeatID seat, const Action& action) const {
        const Hand::Player& player = m_hand.player(seat);
        if (seat != m_hand.toAct() || player.hasFolded || player.left() == 0) return false;
        const Chips owed = m_price - player.bet;
        // Who has acted may raise again only if the price has since grown by a full raise. After a
        // raise from 100 to 300 that is 200: an all-in to 400 leaves him owing 100 and unable to
        // raise, and a further one to 500 gives him the right back.
        const bool mayRaise = !m_hasActed[seat] || owed >= m_fullRaise;
        switch (action.kind) {
            case Action::Fold: return true;
            case Action::Check: return owed == 0;
            case Action::Call: return owed > 0 && owed < player.left();
            // An all-in that does not go beyond the price is a way of calling, so it needs no
            // right to raise.
            case Action::AllIn: return mayRaise || player.left() <= owed;
            case Action::Raise: break;
        }
        // The amount pays the debt first and the raise after it. Less than a full raise will do if
        // it covers the richest rival, who could not pay more anyway.
        const bool isEnough = action.amount >= owed + m_fullRaise || player.bet + action.amount >= richestRival(seat);
        return mayRaise && isEnough && action.amount > owed && action.amount < player.left();
    }

    // To be called after the hand has accepted the action and before the bets are collected, since
    // it reads the new bet. The raise is measured against the old price, so m_fullRaise is set
    // before m_price.
    void note(SeatID seat) {
        m_hasActed[seat] = true;
        m_fullRaise = std::max(m_fullRaise, m_hand.player(seat).bet - m_price);
        m_price = std::max(m_price, m_hand.player(seat).bet);
    }

private:
    Chips richestRival(SeatID seat) const {
        Chips most = 0;
        for (SeatID other : kAllSeats) {
            const Hand::Player& rival = m_hand.player(other);
            if (other != seat && rival.contends()) most = std::max(most, rival.bet + rival.left());
        }
        return most;
    }

    const Hand& m_hand;
    Chips m_price = 0;
    Chips m_fullRaise = 0;
    BySeat<bool> m_hasActed;
};

/// Throws actions at the hand, most of them illegal. Returns whether somebody walked away in the middle.
bool playWildly(Hand& hand, Dice& dice) {
    Referee referee(hand);
    bool somebodyLeft = false;
    for (dealOn(hand); !hand.isOver();) {
        const SeatID seat = dice.chance(0.9) ? hand.toAct() : dice.between(1, Proto::kMaxSeats);
        const auto kind = static_cast<Action::Kind>(dice.chance(0.7) ? dice.between(1, 3) : dice.between(0, 4));
        const Action action{kind, dice.between(-5, 120)};
        // Judged before act, which changes the hand that the referee reads.
        const bool isAllowed = referee.allows(seat, action);
        EXPECT_TRUE(referee.allows(hand.toAct(), hand.nearestLegal(action)));
        EXPECT_EQ(hand.act(seat, action), isAllowed);
        if (isAllowed) referee.note(seat);
        if (dice.chance(0.002)) {
            hand.forfeit(seat);
            somebodyLeft = true;
        }
        if (testing::Test::HasFailure()) break;
        if (hand.toAct() != kNoSeat) continue;
        dealOn(hand);
        referee.startRound();
    }
    return somebodyLeft;
}

TEST(Hand, RandomHandsNeitherMakeNorLoseAChipAndAcceptNothingIllegal) {
    Dice dice(7);
    int withSidePots = 0;
    for (int number = 0; number < 100'000 && !HasFailure(); ++number) {
        BySeat<Chips> stacks;
        const SeatID button = dice.between(1, Proto::kMaxSeats);
        stacks[button] = dice.between(1, 400);
        // Gives a second seat chips, so that there is somebody to play against. With nine seats,
        // button 5 and an offset of 7 lead to 12 % 9 + 1 = 4; the button itself would take an
        // offset of 8.
        stacks[(button + dice.between(0, 7)) % Proto::kMaxSeats + 1] = dice.between(1, 400);
        for (int more = dice.between(0, 12); more > 0; --more) stacks[dice.between(1, 9)] = dice.between(1, 400);

        Hand hand({dice.between(1, 10), dice.between(0, 3)}, stacks, button, Deal().completed(dice));
        const bool somebodyLeft = playWildly(hand, dice);
        const Settlement settlement = hand.settle();
        // Two pots may be just a main pot and an uncalled rest, so a hand counts from three on.
        withSidePots += settlement.pots.size() > 2;

        ASSERT_EQ(sum(settlement.stacks), sum(stacks)) << "hand " << number;
        for (SeatID seat : kAllSeats) {
            const Hand::Player& player = hand.player(seat);
            Chips mostToWin = 0;
            for (SeatID other : kAllSeats) mostToWin += std::min(player.paid, hand.player(other).paid);
            const Chips won = settlement.stacks[seat] - player.left();
            ASSERT_TRUE(player.left() >= 0 && won >= 0) << "hand " << number;
            // A player can win from each seat, his own included, at most what he paid himself. A
            // forfeit lifts that limit, as chips left behind may go to someone who paid less.
            ASSERT_TRUE(player.contends() ? won <= mostToWin || somebodyLeft : won == 0) << "hand " << number;
        }
    }
    EXPECT_GT(withSidePots, 10'000);
}

TEST(Opponent, PlaysByTheStrengthOfHisHandAndThePrice) {
    Dice dice(3);
    const auto foldsOf20 = [&](const char* cards, const Action& faced) {
        int folds = 0;
        for (int i = 0; i < 20; ++i) {
            Hand hand({50}, {10'000, 10'000}, 1, Deal::stacked({{2, cards}}, "").completed(dice));
            hand.act(1, faced);
            folds += Opponent(Style::Plausible).decide(hand, dice).kind == Action::Fold;
        }
        return folds;
    };
    EXPECT_LE(foldsOf20("As Ah", {Action::AllIn}), 2);
    EXPECT_GE(foldsOf20("Js 8h", {Action::AllIn}), 18);
    // With the small blind of 50 this makes a bet of 200, so seat 2 is asked for 100 more to win a
    // pot of 300.
    EXPECT_LE(foldsOf20("Js 8h", {Action::Raise, 150}), 10);
    EXPECT_EQ(foldsOf20("7s 2h", {Action::Call}), 0);
}

}  // namespace
}  // namespace standin
