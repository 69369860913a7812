// The table of the room that the player is in: who sits, stands and tops up, and hand after hand.
#pragma once

#include <deque>

#include "engine/core/Clock.h"
#include "standin/room/Croupier.h"
#include "standin/room/TableSetup.h"
#include "standin/world/World.h"

namespace standin {

class Table {
public:
    /// Without a setup the room's regulars play, and come and go.
    Table(World& world, const Room& room, std::optional<TableSetup> setup, Announce announce);
    Table(const Table&) = delete;

    void step();

    const Room& room() const { return m_room; }
    const TableMessages& messages() const { return m_messages; }
    const Seat& seat(SeatID seat) const { return m_seats[seat]; }
    SeatID playerSeat() const { return m_messages.playerSeat(); }
    int handsStarted() const { return m_handsStarted; }
    /// Of the seats that are taken; during a hand, as they were before the blinds.
    std::map<SeatID, Chips> stacks() const;
    /// Null between hands and while a settlement is being shown.
    const Hand* hand() const;
    bool isPlayersTurn() const { return hand() && hand()->toAct() != kNoSeat && hand()->toAct() == playerSeat(); }
    int handsSettled() const;

    /// Sends the room and the table as they are to the player, who has come in or come back.
    void welcome();
    void playerSits(SeatID seat, Chips buyIn, bool topsUpAlways);
    void playerTopsUp(Chips buyIn, bool topsUpAlways);
    /// A tournament seats the player with the match's stack, which his own chips do not pay for.
    void seatForMatch(Chips stack);
    /// At a multi-table match's move: everyone keeps the stack that he had at the table left, and those who had
    /// busted out there stay out.
    void carryStacks(const std::map<const Person*, Chips>& stacks);
    /// A sit-and-go or a multi-table match, whose chips are not the player's own.
    bool isMatch() const { return m_room.type == RoomType::SitAndGo || m_room.type == RoomType::MultiTable; }
    /// No hand is being dealt, played or shown.
    bool isBetweenHands() const { return !m_croupier; }
    /// From the next hand on.
    void setSmallBlind(Chips smallBlind) { m_room.stakes.smallBlind = smallBlind; }
    /// Every hand's start tells the time left until then, as the blinds' countdown begins anew with each hand.
    void setNextBlindRiseAt(double steadySeconds) { m_room.nextBlindRiseAt = steadySeconds; }
    /// No hand is dealt while a match waits for a rebuy, or once it is over.
    void pauseDealing(bool isPaused) { m_isPaused = isPaused; }
    /// Adds match chips to the player's stack, as a rebuy or an add-on does, and tells the table.
    void addToPlayer(Chips chips);
    void playerActs(const Action& action, bool timedOut);
    void playerTakesOver();
    void playerShows(const HoleCards& cards);
    void playerStands();
    /// Gives the player his chips back without a notice. Returns the seat that he had.
    SeatID playerLeaves();

    void opponentSits(const OpponentSetup& setup);
    void opponentLeaves(SeatID seat);
    /// A prop of that kind from one seat at another, taken or not; the room echoes it as a throw of the thrower's.
    void throwProp(SeatID thrower, SeatID target, std::int16_t kind);
    /// The opponent on a seat that has one, for a new script or style.
    Opponent& opponent(SeatID seat) { return m_seats[seat].opponent.value(); }
    /// For the next hand that has no stacked cards yet.
    void stackDeal(const std::map<SeatID, std::string>& holeCards, std::string_view board = {});

    /// The online-time box that each hand start tells the seated player of opens after so many seconds from now.
    void setBoxSeconds(double seconds) { m_boxOpensAt = engine::Clock::steadySeconds() + seconds; }
    /// The player asks to open the box: once its time has run out, the reward of its level, and the next level's box
    /// starts; before, nothing. Either way he is told the box as it then is. Returns the reward.
    Chips openBox();
    /// The jackpot's pool, told on entry and after each hand. The client reads only its lower half.
    Chips jackpot = (Chips{3} << 32) + 2'468'000;

private:
    template <Proto::Packed M>
    void announce(const M& message) {
        m_announce(Proto::bytesOf(message));
    }

    bool isFree(SeatID seat) const;
    int playerCount() const;
    void seatPrepared(const TableSetup& setup);
    void seatOpponent(const OpponentSetup& setup, const Person& person);
    OpponentSetup casualOpponent(SeatID seat);
    Chips vacate(SeatID seat);
    void announceStandUp(bool isBroke);

    void finishHand();
    void lookAfterPlayer(SeatID seat);
    void topUp(SeatID seat);
    void comeAndGo();
    /// A full table that the player watches frees a seat before its next hand, the first included: a hand of nine
    /// lasts longer than most of his spells of watching.
    void keepASeatForTheWatcher();
    /// Now and then an opponent says something between hands: a line, a quick phrase or an emoticon.
    void chatter();
    /// Now and then an opponent throws a prop at another seat between hands.
    void throwProp();
    void tellBox();
    void tellJackpot();
    /// The card party's prizes: all of them, or those that a hand has moved.
    void tellCardParty(const std::vector<Proto::tCardPartyItem>& prizes);
    /// Counts a hand that the player has won towards his record, and at the showdown towards the card party.
    void countPlayersHand();
    bool canDeal() const;
    void startHand();
    Deal nextDeal();

    World& m_world;
    Room m_room;
    std::optional<TableSetup> m_setup;
    Announce m_announce;
    /// Apart from the world's dice, so that what is said changes no deal.
    Dice m_talk{17};
    Dice m_props{29};
    static constexpr double kBoxSeconds = 10 * 60;
    double m_boxOpensAt = engine::Clock::steadySeconds() + kBoxSeconds;
    std::uint8_t m_boxLevel = 1;
    BySeat<Seat> m_seats;
    TableMessages m_messages{m_room, m_seats};
    std::optional<Croupier> m_croupier;
    std::deque<Deal> m_stackedDeals;
    SeatID m_button = kNoSeat;
    int m_handsStarted = 0;
    double m_nextHandAt = 0;
    bool m_isPaused = false;
};

}  // namespace standin
