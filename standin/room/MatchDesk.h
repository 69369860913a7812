// The room server's part in a tournament at its table: the standings, the blind rises and add-on offers, a bust with
// a rebuy offer, the rebuys and add-ons bought, the move to another table, and the end of the player's match.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "proto/Message.h"

namespace standin {

class RoomServer;
class LoginServer;
class Table;
struct Person;
struct World;

/// How a match runs by itself on the game clock, as its definition in the web's files describes it.
struct MatchPlan {
    bool isSitAndGo = true;
    /// The small blinds of the levels, the first of them the table's own.
    std::vector<Proto::Chips> smallBlinds;
    /// Seconds of a level.
    double interval = 0;
    /// Chips paid at the end, by place from the first.
    std::vector<Proto::Chips> prizes;
    /// Rebuys that a bust may offer, and the highest small blind that an add-on is offered at.
    std::uint32_t rebuys = 0;
    Proto::Chips addOnBound = 0;
};

class MatchDesk {
public:
    /// How many players a multi-table match lists besides the player.
    static constexpr int kOthers = 27;
    /// The chips of the player in the standings, and what an add-on or rebuy adds.
    static constexpr std::uint32_t kPlayerChips = 3000;
    static constexpr std::uint32_t kRebuyChips = 3000;
    /// What a tournament seats the player with: no more than an add-on allows.
    static constexpr Proto::Chips kStartingStack = 2000;

    MatchDesk(RoomServer& server, LoginServer& login, World& world);

    /// The match that the table of that room plays, from its first hand on.
    void plan(Proto::RoomID room, MatchPlan plan) { m_plans[room] = std::move(plan); }
    /// Plays the match at the player's table on: the blinds rise on the plan's interval, an opponent busts now and
    /// then between hands, and the match ends when the player has lost his chips or is the last one with any.
    void step(Table& table);
    /// While the match at that room goes on for the player: from when he is seated until he is out or has won.
    bool isPlaying(Proto::RoomID room) const { return m_running.room == room && runningPlan(); }
    /// Between two opponents who bust, in seconds.
    static constexpr double kBustInterval = 25;
    /// How long a rebuy offer waits before the bust counts: longer than the client shows it, so that his leave comes
    /// first.
    static constexpr double kRebuyWait = 20;

    /// The match users and then their standings as the play has left them: everyone who has sat at the player's
    /// table since his match began, by their stacks, those who have busted out with none; the total counts the
    /// players left. Sent on request, and at a multi-table match after each hand and each bust.
    void tellStandings();
    /// A fixed field of 28 instead, for a look at a long list: the others hold fewer chips the further down they
    /// stand, the last of them none, and the player stands in `ownPlace`.
    void tellScriptedStandings(int ownPlace = 3);
    /// A rise to that small blind; the add-on flag rides along.
    void raiseBlinds(Proto::Chips smallBlind, std::uint32_t secondsToNext, bool canAddOn);
    void tellAddOn(bool canAddOn);
    /// The player has lost his chips with rebuys left.
    void offerRebuy(std::uint32_t rebuysLeft);
    /// The same, the next time that he is at a multi-table match under way.
    void offerRebuyAtMatch(std::uint32_t rebuysLeft) { m_rebuyDue = rebuysLeft; }
    /// The player's table is broken up: he waits, and is seated at another.
    void reseat();
    /// The player's multi-table match is over at that place.
    void endMtt(std::uint16_t place);
    /// Where a player who walks out of a multi-table match ends.
    static constexpr std::uint16_t kWalkOutPlace = 24;
    /// Since endMtt(), until the player is seated at a match again.
    bool isMttOver = false;
    /// The place of the last endMtt().
    std::uint16_t mttPlace() const { return m_mttPlace; }
    /// The player's sit-and-go is over at that place; it comes on the login link.
    void endSng(std::uint8_t place);

    int addOns = 0;
    int rebuys = 0;

private:
    /// The match that runs at the player's table.
    struct Running {
        Proto::RoomID room = 0;
        bool hasStarted = false;
        bool isOver = false;
        std::size_t level = 0;
        double nextRiseAt = 0;
        double nextBustAt = 0;
        std::uint32_t rebuysOffered = 0;
        /// While an offer waits for the player's rebuy.
        double rebuyEndsAt = 0;
        bool isAddOnDue = false;
        bool hasAddedOn = false;
        /// Everyone seated at the table since the match began, in the order that they came.
        std::vector<const Person*> entrants;
        int handsTold = 0;
    };
    void noteEntrants(const Table& table);
    /// The player's match has ended at that place: it counts in his record, which he is told.
    void countMatch(bool isSitAndGo, int place);
    void rise(Table& table, const MatchPlan& plan);
    void announceLevel(Table& table, const MatchPlan& plan);
    void bustOpponent(Table& table);
    void lookAtPlayer(Table& table, const MatchPlan& plan);
    void end(Table& table, const MatchPlan& plan, int place);
    const MatchPlan* runningPlan() const;

    std::map<Proto::RoomID, MatchPlan> m_plans;
    Running m_running;
    std::uint32_t m_rebuyDue = 0;
    std::uint16_t m_mttPlace = 0;
    RoomServer& m_server;
    LoginServer& m_login;
    World& m_world;
};

}  // namespace standin
