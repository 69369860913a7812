// The rules of one no-limit hand, from the blinds to the settlement. It knows nothing of sockets or time.
#pragma once

#include <optional>
#include <vector>

#include "standin/dealer/Action.h"
#include "standin/dealer/Deal.h"

namespace standin {

struct Stakes {
    Chips smallBlind = 0;
    Chips ante = 0;
    bool allInOrFold = false;

    Chips bigBlind() const { return 2 * smallBlind; }
};

/// The part of a bet that nobody called ends up in the last pot, for which only its owner contends.
struct Pot {
    Chips chips = 0;
    std::vector<SeatID> contenders;  ///< Clockwise from the button.
    BySeat<Chips> paidIn;
    BySeat<Chips> won;  ///< Filled in by the settlement.
};

struct Settlement {
    struct ShownHand {
        HandType type = HandType::None;
        FiveCards best{};
    };

    bool isShowdown = false;
    std::vector<Pot> pots;  ///< The main pot first.
    BySeat<ShownHand> shown;
    BySeat<Chips> stacks;
};

class Hand {
public:
    enum class Street { PreFlop, Flop, Turn, River };

    struct Player {
        Chips stack = 0;  ///< Before the blinds; 0 for a seat that is not dealt in.
        Chips bet = 0;    ///< In this round. Before the flop it includes the ante.
        Chips paid = 0;   ///< In the whole hand.
        bool hasFolded = false;
        std::optional<Chips> actedAt;  ///< The round's largest bet when he last acted.

        Chips left() const { return stack - paid; }
        bool contends() const { return stack > 0 && !hasFolded; }
        bool canAct() const { return contends() && left() > 0; }
    };

    /// Posts the antes and blinds. At least two stacks, the button's among them, are above 0; `deal` is complete.
    Hand(const Stakes& stakes, const BySeat<Chips>& stacks, SeatID button, const Deal& deal);

    const Stakes& stakes() const { return m_stakes; }
    const Player& player(SeatID seat) const { return m_players[seat]; }
    const HoleCards& holeCards(SeatID seat) const { return m_deal.holeCards[seat]; }
    /// The cards that lie open.
    FiveCards board() const;
    Street street() const { return m_street; }
    SeatID button() const { return m_button; }
    SeatID smallBlindSeat() const { return m_smallBlindSeat; }
    SeatID bigBlindSeat() const { return m_bigBlindSeat; }
    int contenderCount() const;
    /// Everything that has been paid, this round's bets included.
    Chips potTotal() const;

    /// kNoSeat when the betting round is over.
    SeatID toAct() const { return m_toAct; }
    Chips largestBet() const { return m_largestBet; }
    /// These two are for the player whose turn it is, and count the chips that he would add.
    Chips toCall() const;
    Chips smallestRaise() const { return toCall() + m_raiseStep; }

    bool isLegal(const Action& action) const;
    /// What a dealer rules the action to mean: a raise that is too small is made up, one that is not open to the
    /// player is a call, a call for all his chips is an all-in, and a check that faces a bet is a fold.
    Action nearestLegal(const Action& action) const;
    /// False, with nothing changed, for an action that is illegal or out of turn.
    bool act(SeatID seat, const Action& action);
    /// Folds a player who leaves, in turn or not. The last contender cannot give up.
    void forfeit(SeatID seat);

    /// Once the round is over: sweeps its bets into the pots.
    void collectBets();
    /// What has been swept in.
    std::vector<Pot> pots() const;
    bool isOver() const;
    /// After collectBets(), unless the hand is over.
    void dealNextStreet();
    /// After collectBets(), when the hand is over.
    Settlement settle() const;

private:
    void pay(SeatID seat, Chips chips);
    void passTurnFrom(SeatID seat);
    bool mustAct(SeatID seat) const;
    bool isBettingOpen() const;
    bool isLegalRaise(Chips amount) const;

    Stakes m_stakes;
    Deal m_deal;
    BySeat<Player> m_players;
    Street m_street = Street::PreFlop;
    SeatID m_button;
    SeatID m_smallBlindSeat = kNoSeat;
    SeatID m_bigBlindSeat = kNoSeat;
    SeatID m_toAct = kNoSeat;
    Chips m_largestBet = 0;
    Chips m_raiseStep = 0;  // The last full raise of the round.
};

}  // namespace standin
