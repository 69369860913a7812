/*
 * Runs the sign-ups for both kinds of tournament and opens the player's tables. A sit-and-go
 * sign-up takes the fee and opens a table at once. A multi-table sign-up only takes the costs and
 * notes the match id; step(), which must be called regularly, later sends the warning and opens
 * the table when the start time comes. Three sets of match ids, for signed up, warned and started,
 * keep each of these from happening twice, and withdrawal or rescheduling clears them so that a
 * match can run again.
 */
#include "standin/login/TournamentDesk.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "standin/login/LoginServer.h"
#include "standin/room/RoomServer.h"

namespace standin {

using namespace Proto;

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
/// The id of the match of the web's match_mtt.xml whose listing has ended; the counts leave it out.
constexpr std::uint32_t kEndedMatch = 4;
constexpr std::int64_t kWarnedBefore = 10 * kMinute;

// Sets isSitAndGo to false explicitly; sngPlay() leaves it, the rebuys and the add-on bound at
// MatchPlan's defaults.
MatchPlan mttPlay(std::vector<Chips> smallBlinds, double interval, std::vector<Chips> prizes, std::uint32_t rebuys = 0,
                  Chips addOnBound = 0) {
    return {.isSitAndGo = false,
            .smallBlinds = std::move(smallBlinds),
            .interval = interval,
            .prizes = std::move(prizes),
            .rebuys = rebuys,
            .addOnBound = addOnBound};
}

MatchPlan sngPlay(std::vector<Chips> smallBlinds, double interval, std::vector<Chips> prizes) {
    return {.smallBlinds = std::move(smallBlinds), .interval = interval, .prizes = std::move(prizes)};
}

// Start times count from the desk's start, so the ended match has a negative one. All costs of a
// match are due together: match 2 takes 5000 chips and one ticket. Match 5 starts in 8 minutes,
// already inside the warning time, so a sign-up for it is warned of at the next step.
std::vector<MttPlan> standingMtts() {
    return {
        {.id = 1,
         .startsAfter = 2 * kHour,
         .signedUp = 57,
         .costs = {{kChipsProp, 2000}},
         .play = mttPlay({10, 25, 50, 100}, 180, {200'000, 80'000}, 2, 50)},
        {.id = 2,
         .startsAfter = 26 * kHour,
         .signedUp = 12,
         .costs = {{kChipsProp, 5000}, {kTicketProp, 1}},
         .play = mttPlay({25, 50, 100, 200}, 240, {500'000, 200'000, 100'000}, 1, 100)},
        {.id = 3,
         .startsAfter = 3 * kHour,
         .signedUp = 4,
         .costs = {{kTicketProp, 3}},
         .play = mttPlay({50, 100}, 300, {1'000'000})},
        {.id = kEndedMatch,
         .startsAfter = -20 * kHour,
         .signedUp = 88,
         .costs = {{kChipsProp, 1000}},
         .play = mttPlay({10}, 180, {50'000})},
        {.id = 5,
         .startsAfter = 8 * kMinute,
         .signedUp = 31,
         .costs = {{kChipsProp, 1000}},
         .play = mttPlay({10, 20, 40}, 120, {30'000, 10'000}, 1, 20)},
    };
}

// The fee here is without the service's tenth: match 1 costs the player 1100 in all. The first
// small blind is also the room's, so the list must not be empty.
std::vector<SngPlan> standingSngs() {
    return {
        {.id = 1, .fee = 1000, .seats = 6, .waiting = 3, .play = sngPlay({10, 25, 50}, 120, {4000, 1500})},
        {.id = 2, .fee = 5000, .seats = 6, .waiting = 1, .play = sngPlay({50, 100, 200}, 150, {18'000, 7000, 3000})},
        {.id = 3,
         .fee = 20000,
         .seats = 9,
         .waiting = 7,
         .play = sngPlay({200, 400, 800}, 180, {100'000, 50'000, 20'000})},
    };
}

}  // namespace

TournamentDesk::TournamentDesk(LoginServer& server, World& world, RoomServer& roomServer)
    : m_server(server),
      m_world(world),
      m_roomServer(roomServer),
      m_startedAt(engine::Clock::unixSeconds()),
      m_mtts(standingMtts()),
      m_sngs(standingSngs()) {}

// Null for an unknown id. The pointer leads into m_mtts and holds only until that vector grows or
// shrinks.
MttPlan* TournamentDesk::findMtt(std::uint32_t matchID) {
    const auto found = std::ranges::find(m_mtts, matchID, &MttPlan::id);
    return found == m_mtts.end() ? nullptr : &*found;
}

void TournamentDesk::reschedule(MttPlan& match, std::int64_t secondsFromNow) {
    // Only a match that had started loses its sign-up; one still to come keeps it and just moves.
    if (m_started.erase(match.id) > 0) m_signedUp.erase(match.id);
    // Turns a time from now into one from the desk's start. With the desk started at 1000 and now
    // at 1600, 300 seconds give 900, and beginTime() gives 1900.
    match.startsAfter = engine::Clock::unixSeconds() + secondsFromNow - m_startedAt;
    m_warned.erase(match.id);
    tellMttCounts();
}

void TournamentDesk::step() {
    const auto now = engine::Clock::unixSeconds();
    for (const MttPlan& match : m_mtts) {
        if (!isSignedUp(match.id)) continue;
        // For a start at 10,000 the warning goes out from 9,400 to 9,999. If no step falls in that
        // time, the match starts without one.
        if (!m_warned.contains(match.id) && now >= beginTime(match) - kWarnedBefore && now < beginTime(match)) {
            warnOfStart(match);
        }
        if (!m_started.contains(match.id) && now >= beginTime(match)) startMatch(match);
    }
}

void TournamentDesk::warnOfStart(const MttPlan& match) {
    m_warned.insert(match.id);
    stNotiMTTSoonS notice;
    notice.matchID = match.id;
    notice.serverTime = static_cast<std::uint32_t>(engine::Clock::unixSeconds());
    notice.beginTime = static_cast<std::uint32_t>(beginTime(match));
    m_server.send(notice);
}

void TournamentDesk::startMatch(const MttPlan& match) {
    constexpr int kSeats = 9;
    m_started.insert(match.id);
    Room& room = m_world.rooms.add(RoomType::MultiTable, RoomKind::Plain, kSeats, match.play.smallBlinds.front());
    // One seat fewer than the table has, which leaves the ninth for the player.
    m_world.rooms.seatRegulars(room, kSeats - 1);
    // The play is planned before the notice goes out, so it is in place when the client learns the
    // room id.
    m_roomServer.matches().plan(room.id, match.play);
    room.matchId = match.id;
    // Match 5 gets 5001. It depends on the id alone, so a match that is played again gets the same
    // number.
    room.matchUniqueId = match.id * 1000 + 1;
    room.tableNumber = kPlayerTable;
    stNotiEnterMTTRoomS notice;
    notice.matchID = match.id;
    notice.matchUniqueID = room.matchUniqueId;
    notice.tellPlayer = 1;
    // signedUp leaves the player out, so he is added here.
    notice.playerCount = static_cast<std::uint16_t>(match.signedUp + 1);
    notice.roomID = room.id;
    m_roomServer.addressIn(notice);
    m_server.send(notice);
}

void TournamentDesk::tellMttCounts() {
    std::vector<tMttCount> entries;
    for (const MttPlan& match : m_mtts) {
        if (match.id == kEndedMatch) continue;
        // Match 1 shows 57 players, or 58 once the player has signed up.
        const auto own = static_cast<std::uint16_t>(isSignedUp(match.id) ? 1 : 0);
        entries.push_back(
            {match.id, static_cast<std::uint32_t>(beginTime(match)), static_cast<std::uint16_t>(match.signedUp + own)});
    }
    stMttCounts counts;
    counts.count = static_cast<std::uint16_t>(entries.size());
    m_server.send(pack(counts, std::span<const tMttCount>(entries)));
}

void TournamentDesk::tellSngQueues() {
    std::vector<tSngQueue> entries;
    // signUpSng() does not change waiting, so a sign-up leaves these numbers as they were.
    for (const SngPlan& sng : m_sngs) entries.push_back({sng.id, sng.waiting});
    stSngQueues queues;
    queues.count = static_cast<std::uint8_t>(entries.size());
    m_server.send(pack(queues, std::span<const tSngQueue>(entries)));
}

void TournamentDesk::signUpSng(std::uint32_t sngID) {
    const auto sng = std::ranges::find(m_sngs, sngID, &SngPlan::id);
    if (sng == m_sngs.end()) return;
    // The whole cost is checked before anything is taken or opened, so a refusal changes nothing.
    // An unknown id gets no answer at all.
    if (m_world.player.chips < sngCost(*sng)) return m_server.toast("您的金币不足，无法报名");
    m_world.player.chips -= sngCost(*sng);
    m_server.tellChips();
    Room& room = m_world.rooms.add(RoomType::SitAndGo, RoomKind::Plain, sng->seats, sng->play.smallBlinds.front());
    m_roomServer.matches().plan(room.id, sng->play);
    // The player joins those who were waiting, and the seats left fill after he has sat down.
    m_world.rooms.seatRegulars(room, std::min(static_cast<int>(sng->waiting), sng->seats - 1));
    stSngEnrolled enrolment;
    enrolment.sngID = static_cast<std::uint16_t>(sng->id);
    // Each sign-up opens a table of its own and takes the next number, from 1.
    enrolment.uniqueID = m_nextSngTable++;
    enrolment.roomID = room.id;
    m_roomServer.addressIn(enrolment);
    m_server.send(enrolment);
}

bool TournamentDesk::canPay(const MttPlan& match) const {
    const Player& player = m_world.player;
    return std::ranges::all_of(match.costs, [&](const auto& cost) {
        if (cost.first == kChipsProp) return player.chips >= cost.second;
        // Looked up with find(), since indexing would add an empty entry to the bag; a prop that
        // is not there counts as not held.
        const auto held = player.bag.find(cost.first);
        return held != player.bag.end() && held->second >= cost.second;
    });
}

// A sign of 1 takes the costs and -1 gives them back. It checks nothing itself, so canPay() must
// come before taking.
void TournamentDesk::pay(const MttPlan& match, int sign) {
    for (const auto& [propID, count] : match.costs) {
        if (propID == kChipsProp) {
            m_world.player.chips -= sign * static_cast<Chips>(count);
        } else {
            // With an unsigned count, a sign of -1 wraps around, and the subtraction wraps back: 2
            // tickets held and 3 returned make 5.
            m_world.player.bag[propID] = static_cast<std::uint16_t>(m_world.player.bag[propID] - sign * count);
        }
    }
    m_server.tellChips();
    m_server.tellBag();
}

void TournamentDesk::signUpMtt(std::uint32_t matchID) {
    stSignUpMttResult answer;
    answer.matchID = matchID;
    const MttPlan* match = findMtt(matchID);
    if (match && match->id != kEndedMatch && !isSignedUp(matchID) && canPay(*match)) {
        pay(*match, 1);
        m_signedUp.insert(matchID);
        answer.accepted = 1;
    }
    // Answered in every case; accepted keeps its default when the sign-up is refused.
    m_server.send(answer);
}

void TournamentDesk::withdrawMtt(std::uint32_t matchID) {
    const MttPlan* match = findMtt(matchID);
    // Refunds only if the id was really in the set, so a repeated withdrawal pays nothing back.
    if (match && m_signedUp.erase(matchID) > 0) pay(*match, -1);
    // Forgetting the warning and the start lets a new sign-up go through both again.
    m_warned.erase(matchID);
    m_started.erase(matchID);
    stMttWithdrawn answer;
    answer.matchID = matchID;
    m_server.send(answer);
}

// The handlers keep a reference to the desk, so it must live as long as the server may call them.
void addTournamentHandlers(LoginServer& server, TournamentDesk& desk) {
    server.on<stSngQueuesC>([&desk](auto&) { desk.tellSngQueues(); });
    server.on<stMttCountsC>([&desk](auto&) { desk.tellMttCounts(); });
    server.on<stEnrollSngC>([&desk](auto& request) { desk.signUpSng(request.sngID); });
    server.on<stSignUpMttC>([&desk](auto& request) { desk.signUpMtt(request.matchID); });
    server.on<stWithdrawMttC>([&desk](auto& request) { desk.withdrawMtt(request.matchID); });
}

}  // namespace standin
