/*
 * Plays a tournament at the player's table from one repeated step, and turns its turning points
 * into messages. The step reads the table and the plan of its room, keeps what it needs between
 * calls in one running record, and pays chips or removes opponents only between hands. Handlers
 * for add-ons and rebuys mostly mark or clear fields of that record, which the next step then acts
 * on. Both ways to end a match mark the record as over, which stops later steps until a table with
 * another room ID starts a fresh record.
 */
#include "standin/room/MatchDesk.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "proto/Tournament.h"
#include "standin/login/LoginServer.h"
#include "standin/room/RoomServer.h"
#include "standin/room/Table.h"
#include "standin/world/World.h"

namespace standin {

using namespace Proto;

// The handlers keep `this`, so the desk must stay at its address for as long as the server may
// call them.
MatchDesk::MatchDesk(RoomServer& server, LoginServer& login, World& world)
    : m_server(server), m_login(login), m_world(world) {
    m_server.on<stMatchStandingsC>([this](auto&) { tellStandings(); });
    m_server.on<stAddOnC>([this](auto&) {
        ++addOns;
        // The chips of an add-on come once a match, after the hand.
        if (runningPlan() && !m_running.hasAddedOn) m_running.isAddOnDue = true;
    });
    // Chips are given only while an offer is open. Closing it first means that a second request
    // for the same offer adds nothing.
    m_server.on<stRebuyC>([this](auto&) {
        ++rebuys;
        Table* table = m_server.table();
        if (!table || !runningPlan() || m_running.rebuyEndsAt == 0) return;
        m_running.rebuyEndsAt = 0;
        table->addToPlayer(kRebuyChips);
        table->pauseDealing(false);
    });
    // A re-match of a sit-and-go comes in on this link, and is answered as a sign-up on the login link.
    m_server.on<stEnrollSngC>([this](auto& request) { m_login.tournaments().signUpSng(request.sngID); });
}

// Null also means that no match is on, so callers use it as the test for that.
const MatchPlan* MatchDesk::runningPlan() const {
    const auto plan = m_plans.find(m_running.room);
    return plan == m_plans.end() || m_running.isOver ? nullptr : &plan->second;
}

// Entrants are only ever added here, so those who have busted stay listed. The record keeps bare
// pointers, so each person must outlive it.
void MatchDesk::noteEntrants(const Table& table) {
    for (SeatID seat : kAllSeats) {
        const Person* person = table.seat(seat).person;
        if (person && std::ranges::find(m_running.entrants, person) == m_running.entrants.end())
            m_running.entrants.push_back(person);
    }
}

void MatchDesk::step(Table& table) {
    // Another room wipes the whole record: level, entrants, offers and the mark that the match is
    // over.
    if (table.room().id != m_running.room) m_running = {.room = table.room().id};
    const MatchPlan* plan = runningPlan();
    if (!plan || table.playerSeat() == kNoSeat) return;
    noteEntrants(table);
    const double now = engine::Clock::steadySeconds();
    // The clocks for rises and busts start with the first hand, so waiting for it costs no level
    // time.
    if (!m_running.hasStarted) {
        if (table.handsStarted() == 0) return;
        m_running.hasStarted = true;
        m_running.nextRiseAt = now + plan->interval;
        m_running.nextBustAt = now + kBustInterval;
        // The first level is told too, for the countdown to the next.
        announceLevel(table, *plan);
    }
    // The bound keeps the level a valid index: with three small blinds, level 2 is the last and
    // never rises.
    if (now >= m_running.nextRiseAt && m_running.level + 1 < plan->smallBlinds.size()) rise(table, *plan);
    if (m_rebuyDue != 0 && !plan->isSitAndGo) offerRebuy(std::exchange(m_rebuyDue, 0));
    // Everything below may change stacks or seats, so it waits until no hand is being played.
    if (!table.isBetweenHands()) return;
    if (std::exchange(m_running.isAddOnDue, false)) {
        m_running.hasAddedOn = true;
        table.addToPlayer(kRebuyChips);
    }
    lookAtPlayer(table, *plan);
    // The look at the player may just have ended the match or opened an offer; no opponent may
    // bust in either case.
    if (m_running.isOver || m_running.rebuyEndsAt != 0) return;
    if (now >= m_running.nextBustAt) {
        bustOpponent(table);
        m_running.nextBustAt = now + kBustInterval;
        if (!plan->isSitAndGo) tellStandings();
    }
    // The exchange returns the old count and stores the new one: with 4 told and 5 settled, 4
    // differs from 5 and the standings go out once.
    if (!plan->isSitAndGo && std::exchange(m_running.handsTold, table.handsSettled()) != table.handsSettled())
        tellStandings();
    // The last one with chips has won.
    if (table.stacks().size() == 1) end(table, *plan, 1);
}

void MatchDesk::rise(Table& table, const MatchPlan& plan) {
    ++m_running.level;
    // Counted from the due time, not from now, so late steps don't add up: due at 100 with an
    // interval of 60, the next is at 160 even if this step runs at 100.4.
    m_running.nextRiseAt += plan.interval;
    table.setSmallBlind(plan.smallBlinds[m_running.level]);
    announceLevel(table, plan);
}

// Needs a plan with at least one small blind, since level 0 is read at the start. At the last
// level both times are 0, for no further rise.
void MatchDesk::announceLevel(Table& table, const MatchPlan& plan) {
    const Chips smallBlind = plan.smallBlinds[m_running.level];
    const bool isLast = m_running.level + 1 == plan.smallBlinds.size();
    table.setNextBlindRiseAt(isLast ? 0 : m_running.nextRiseAt);
    raiseBlinds(smallBlind, isLast ? 0 : static_cast<std::uint32_t>(plan.interval),
                !plan.isSitAndGo && smallBlind <= plan.addOnBound);
}

void MatchDesk::bustOpponent(Table& table) {
    // The shortest stack goes.
    SeatID shortest = kNoSeat;
    for (const auto& [seat, stack] : table.stacks()) {
        if (seat == table.playerSeat()) continue;
        // A tie keeps the seat met first, as only a smaller stack replaces it.
        if (shortest == kNoSeat || stack < table.stacks().at(shortest)) shortest = seat;
    }
    if (shortest != kNoSeat) table.opponentLeaves(shortest);
}

// Runs on each step between hands while he has no chips. The first call opens an offer and pauses
// dealing, later ones wait for the deadline, and a rebuy ends the wait by giving him chips. With
// no offer left, the match ends at once.
void MatchDesk::lookAtPlayer(Table& table, const MatchPlan& plan) {
    if (table.stacks().at(table.playerSeat()) > 0) return;
    // His own entry is counted: with three others listed, he is fourth.
    const int place = static_cast<int>(table.stacks().size());
    if (m_running.rebuyEndsAt == 0 && m_running.rebuysOffered < plan.rebuys) {
        table.pauseDealing(true);
        // With 2 rebuys planned, the first offer says 2 and the second says 1; a third bust ends
        // the match.
        offerRebuy(plan.rebuys - m_running.rebuysOffered++);
        m_running.rebuyEndsAt = engine::Clock::steadySeconds() + kRebuyWait;
    } else if (m_running.rebuyEndsAt == 0 || engine::Clock::steadySeconds() >= m_running.rebuyEndsAt) {
        end(table, plan, place);
    }
}

void MatchDesk::end(Table& table, const MatchPlan& plan, int place) {
    table.pauseDealing(true);
    // Place 1 takes the first prize; with three prizes, place 4 is paid nothing.
    if (place >= 1 && static_cast<std::size_t>(place) <= plan.prizes.size()) {
        m_world.player.chips += plan.prizes[static_cast<std::size_t>(place) - 1];
        m_login.tellChips();
    }
    engine::log::info("stand-in: the player's match ends at place {}", place);
    if (plan.isSitAndGo) {
        endSng(static_cast<std::uint8_t>(place));
    } else {
        endMtt(static_cast<std::uint16_t>(place));
    }
}

void MatchDesk::tellStandings() {
    const Table* table = m_server.table();
    // A request may come before the step has seen a new table, so the record is renewed here as
    // well.
    if (table && table->room().id != m_running.room) m_running = {.room = table->room().id};
    if (table) noteEntrants(*table);
    const std::map<SeatID, Chips> stacks = table ? table->stacks() : std::map<SeatID, Chips>();
    // Someone without a stack at the table gets 0. Without a table the map is empty, so the null
    // pointer is never followed.
    const auto stackOf = [&](const Person* person) -> std::uint32_t {
        for (const auto& [seat, stack] : stacks) {
            if (table->seat(seat).person == person) return static_cast<std::uint32_t>(stack);
        }
        return 0;
    };
    std::vector<stMatchUserAccount> users;
    for (const Person* person : m_running.entrants) {
        stMatchUserAccount user;
        user.charID = person->charID;
        user.chips = stackOf(person);
        user.account = person->account;
        users.push_back(user);
    }
    // By value: the records are packed, and a projection would bind a reference to an unaligned field.
    std::ranges::stable_sort(users, [](const auto& a, const auto& b) { return a.chips > b.chips; });
    std::vector<stMatchSortItem> standings;
    for (const stMatchUserAccount& user : users) standings.push_back({user.charID, user.chips});

    stMatchUserList list;
    list.count = static_cast<std::uint16_t>(users.size());
    m_server.send(pack(list, std::span<const stMatchUserAccount>(users)));
    stMatchStandings sorted;
    // The total leaves out those without chips, while the count is the length of the list: nine
    // entrants with two busted give 7 and 9.
    sorted.playerTotal =
        static_cast<std::uint32_t>(std::ranges::count_if(users, [](const auto& u) { return u.chips > 0; }));
    sorted.count = static_cast<std::uint16_t>(standings.size());
    m_server.send(pack(sorted, std::span<const stMatchSortItem>(standings)));
}

void MatchDesk::tellScriptedStandings(int ownPlace) {
    const std::vector<Person>& people = regulars();
    std::vector<stMatchUserAccount> users;
    std::vector<stMatchSortItem> standings;
    // The others hold fewer chips the further down they stand; the last of them has lost his.
    for (int other = 0; other < kOthers; ++other) {
        const Person& person = people[static_cast<std::size_t>(other) % people.size()];
        stMatchUserAccount user;
        // When the regulars run out they repeat, and each further round adds 1000 to the ID to
        // tell the copies apart.
        user.charID = person.charID + static_cast<CharID>(1000 * (other / static_cast<int>(people.size())));
        // Leaves the player's place free: with him third, the others take 1, 2, 4 and so on to 28.
        // Second then holds 5600, he 5500 and fourth 5400.
        const int place = other + (other + 1 >= ownPlace ? 2 : 1);
        user.chips = other == kOthers - 1 ? 0 : static_cast<std::uint32_t>(kPlayerChips + (kOthers + 1 - place) * 100);
        user.account = person.account;
        users.push_back(user);
        standings.push_back({user.charID, user.chips});
    }
    stMatchUserAccount own;
    own.charID = m_world.player.charID;
    own.chips = kPlayerChips + static_cast<std::uint32_t>((kOthers + 1 - ownPlace) * 100);
    own.account = m_world.player.account;
    // He goes last in both lists whatever his place, as nothing is sorted here; only his chips
    // show where he stands.
    users.push_back(own);
    standings.push_back({own.charID, own.chips});

    stMatchUserList list;
    list.count = static_cast<std::uint16_t>(users.size());
    m_server.send(pack(list, std::span<const stMatchUserAccount>(users)));
    stMatchStandings sorted;
    sorted.playerTotal = static_cast<std::uint32_t>(users.size());
    sorted.count = static_cast<std::uint16_t>(standings.size());
    m_server.send(pack(sorted, std::span<const stMatchSortItem>(standings)));
}

void MatchDesk::raiseBlinds(Chips smallBlind, std::uint32_t secondsToNext, bool canAddOn) {
    stBlindsRaised rise;
    rise.smallBlind = smallBlind;
    rise.secondsToNextRise = secondsToNext;
    rise.canAddOn = canAddOn ? 1 : 0;
    m_server.send(rise);
}

void MatchDesk::tellAddOn(bool canAddOn) {
    stAddOnInfo info;
    info.canAddOn = canAddOn ? 1 : 0;
    m_server.send(info);
}

void MatchDesk::offerRebuy(std::uint32_t rebuysLeft) {
    stRebuyOffer offer;
    offer.rebuysLeft = rebuysLeft;
    offer.chips = kRebuyChips;
    offer.score = 2;
    m_server.send(offer);
}

void MatchDesk::reseat() {
    m_server.send(stMttQueueWaiting());
}

void MatchDesk::countMatch(bool isSitAndGo, int place) {
    Player& player = m_world.player;
    ++player.tournamentsPlayed;
    if (place == 1) ++(isSitAndGo ? player.sngWins : player.mttWins);
    m_login.tellFreshRole();
}

// May be called again for the same match, as when the player leaves after its end: the result is
// sent once more, but his record counts it once.
void MatchDesk::endMtt(std::uint16_t place) {
    if (!isMttOver) countMatch(false, place);
    isMttOver = true;
    m_mttPlace = place;
    m_running.isOver = true;
    stMttResult result;
    result.place = place;
    m_server.send(result);
}

void MatchDesk::endSng(std::uint8_t place) {
    // Must come before the mark is set, or the match would never count.
    if (!m_running.isOver) countMatch(true, place);
    m_running.isOver = true;
    stSngResult result;
    result.place = place;
    m_login.send(result);
}

}  // namespace standin
