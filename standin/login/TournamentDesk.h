// The login server's part in the tournaments: the player counts of both kinds, sign-up and withdrawal, and the
// sit-and-go tables that a sign-up fills. The matches are those of the web's match_mtt.xml and match_sng.xml.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "proto/Tournament.h"
#include "standin/room/MatchDesk.h"

namespace standin {

class LoginServer;
class RoomServer;
struct World;

struct MttPlan {
    std::uint32_t id = 0;
    /// Seconds after the desk's start; the match's start time in the counts.
    std::int64_t startsAfter = 0;
    std::uint16_t signedUp = 0;  ///< Besides the player.
    /// Prop id and count; prop 1 is chips.
    std::vector<std::pair<std::uint16_t, std::uint32_t>> costs;
    /// How its table plays, as match_mtt.xml defines it.
    MatchPlan play;
};

struct SngPlan {
    std::uint32_t id = 0;
    std::uint32_t fee = 0;
    int seats = 0;
    /// Who sit at its next table, waiting for it to fill; the counts list them.
    std::uint32_t waiting = 0;
    /// How its table plays, as match_sng.xml defines it; the first level is the table's blind.
    MatchPlan play;
};

class TournamentDesk {
public:
    /// The number of the table that a multi-table match seats the player at.
    static constexpr std::uint16_t kPlayerTable = 3;

    TournamentDesk(LoginServer& server, World& world, RoomServer& roomServer);

    std::vector<MttPlan>& mtts() { return m_mtts; }
    std::vector<SngPlan>& sngs() { return m_sngs; }
    bool isSignedUp(std::uint32_t matchID) const { return m_signedUp.contains(matchID); }
    bool hasStarted(std::uint32_t matchID) const { return m_started.contains(matchID); }
    /// When a match of that id starts, in server seconds.
    std::int64_t beginTime(const MttPlan& match) const { return m_startedAt + match.startsAfter; }

    /// Warns of each signed-up match that starts within ten minutes, once.
    void step();
    void warnOfStart(const MttPlan& match);
    /// Seats the player at a table of the match and tells him so.
    void startMatch(const MttPlan& match);
    MttPlan* findMtt(std::uint32_t matchID);
    /// Moves the start of a match to that many seconds from now and tells the counts, as its organisers may. The
    /// warning comes again if the new start is near. One that has started is played again: its next run, which
    /// nobody has signed up for yet.
    void reschedule(MttPlan& match, std::int64_t secondsFromNow);

    void tellMttCounts();
    void tellSngQueues();
    /// Takes the fee and the tenth of it that is the service's, as the sign-up dialog shows them, and seats the player
    /// at the table of those who are waiting.
    void signUpSng(std::uint32_t sngID);
    static Proto::Chips sngCost(const SngPlan& sng) { return sng.fee + sng.fee / 10; }
    void signUpMtt(std::uint32_t matchID);
    void withdrawMtt(std::uint32_t matchID);

private:
    bool canPay(const MttPlan& match) const;
    void pay(const MttPlan& match, int sign);

    LoginServer& m_server;
    World& m_world;
    RoomServer& m_roomServer;
    std::int64_t m_startedAt;
    std::vector<MttPlan> m_mtts;
    std::vector<SngPlan> m_sngs;
    std::set<std::uint32_t> m_signedUp;
    std::set<std::uint32_t> m_warned;
    std::set<std::uint32_t> m_started;
    std::uint16_t m_nextSngTable = 1;
};

void addTournamentHandlers(LoginServer& server, TournamentDesk& desk);

}  // namespace standin
