/*
 * Runs the table from step(), which is called again and again: while a croupier exists it is
 * stepped, otherwise the clock is watched until m_nextHandAt and a hand starts if canDeal()
 * agrees. When a hand is done, finishHand() counts the player's win, drops the croupier, settles
 * who stays, comes or goes, and sets the next deadline. The seats are shared with the message
 * builder and the croupier, so a seat is emptied through vacate(), which tells the croupier first.
 * Outside a match the player's chips move between his own purse and his stack; in a match the
 * purse is left alone.
 */
#include "standin/room/Table.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "proto/TableExtras.h"
#include "standin/room/MatchDesk.h"
#include "standin/web/Voices.h"

namespace standin {
namespace {

// All in seconds.
constexpr double kFirstHandWait = 4;  // Long enough for the client to load the table and take a seat.
constexpr double kWaitAfterSitting = 1.5;
/// Between the players who come to a sit-and-go that is not yet full.
constexpr double kSitAndGoArrival = 5;
constexpr double kWaitBetweenHands = 1;

// The count is raised before it is compared, so the fourth finished hand that finds him on
// auto-play stands him up.
constexpr int kMostHandsOnAutoPlay = 3;
constexpr double kLeavingChance = 0.12;
constexpr double kJoiningChance = 0.3;
constexpr double kTalkingChance = 0.35;
constexpr Proto::Chips kJackpotGrowth = 1'000;

// Turns a wait into a deadline on the same clock that step() compares with.
double inSeconds(double seconds) {
    return engine::Clock::steadySeconds() + seconds;
}

}  // namespace

Table::Table(World& world, const Room& room, std::optional<TableSetup> setup, Announce announce)
    : m_world(world),
      m_room(room),
      m_setup(std::move(setup)),
      m_announce(std::move(announce)),
      m_nextHandAt(inSeconds(kFirstHandWait)) {
    // Reads m_setup, as the parameter has been moved from by now.
    if (m_setup) {
        seatPrepared(*m_setup);
        return;
    }
    for (SeatID seat : kAllSeats) {
        if (!room.regulars[seat]) continue;
        OpponentSetup opponent = casualOpponent(seat);
        // Everybody starts a match with the same stack.
        if (isMatch()) opponent.stack = MatchDesk::kStartingStack;
        seatOpponent(opponent, *room.regulars[seat]);
    }
}

// Does one thing per call. When no hand can be dealt, the seats may change by one person and the
// wait begins again, so the table keeps trying until canDeal() is content.
void Table::step() {
    if (m_croupier) {
        m_croupier->step();
        if (m_croupier->isDone()) finishHand();
    } else if (engine::Clock::steadySeconds() >= m_nextHandAt) {
        // Comes before canDeal(), which must count the players after a seat has been freed.
        keepASeatForTheWatcher();
        if (canDeal()) return startHand();
        comeAndGo();
        m_nextHandAt = inSeconds(m_room.type == RoomType::SitAndGo ? kSitAndGoArrival : kWaitAfterSitting);
    }
}

std::map<SeatID, Chips> Table::stacks() const {
    std::map<SeatID, Chips> stacks;
    for (SeatID seat : kAllSeats) {
        if (m_seats[seat].person) stacks[seat] = m_seats[seat].stack;
    }
    return stacks;
}

// A croupier who shows a settlement still exists, yet there is no hand to act in. The rest of the
// class tells the two states apart by this: m_croupier set and hand() null means that the result
// is on show.
const Hand* Table::hand() const {
    return m_croupier && !m_croupier->settlement() ? &m_croupier->hand() : nullptr;
}

// During the third hand this is 3 - 1 = 2; it becomes 3 as soon as the settlement exists, even
// while that is still being shown.
int Table::handsSettled() const {
    return m_handsStarted - (hand() ? 1 : 0);
}

void Table::welcome() {
    // Comes first, so that the snapshot below reads the seconds left after auto-play has ended and
    // his turn has been resumed.
    playerTakesOver();
    announce(m_messages.roomInfo());
    m_announce(m_messages.snapshot(hand(), hand() ? m_croupier->secondsLeft() : 0));
    Proto::stWatcherCount count;
    count.watchers = m_room.watchers;
    announce(count);
    tellJackpot();
    tellCardParty(m_world.cardParty.entries());
}

void Table::tellCardParty(const std::vector<Proto::tCardPartyItem>& prizes) {
    auto status = m_messages.about<Proto::stCardPartyStatus>(kNoSeat);
    status.activityID = CardParty::kActivityID;
    m_announce(Proto::pack(status, prizes));
}

// Must run before the croupier is dropped, since the settlement lives in him.
void Table::countPlayersHand() {
    const SeatID seat = playerSeat();
    const auto& settlement = m_croupier->settlement();
    if (seat == kNoSeat || !settlement) return;
    // A bet that nobody called comes back as a pot of his own chips alone, which wins him nothing.
    const bool won = std::ranges::any_of(settlement->pots, [&](const Pot& pot) {
        // Suppose he bets 500 and is called for 200: the other 300 form a pot that he alone paid
        // into. If he loses the 200 pot and gets the 300 back, no pot counts and the hand is not
        // won.
        const bool othersPaid =
            std::ranges::any_of(kAllSeats, [&](SeatID other) { return other != seat && pot.paidIn[other] > 0; });
        return pot.won[seat] > 0 && othersPaid;
    });
    if (!won) return;
    ++m_world.player.handsWon;
    // A win without a showdown counts towards his record, but has no shown hand type to offer the
    // card party.
    if (!settlement->isShowdown) return;
    if (const CardParty::Prize* moved = m_world.cardParty.countWin(settlement->shown[seat].type)) {
        tellCardParty({CardParty::entry(*moved)});
    }
}

void Table::tellJackpot() {
    Proto::stBonusInfo pool = m_messages.about<Proto::stBonusInfo>(kNoSeat);
    pool.amount = jackpot;
    announce(pool);
}

void Table::tellBox() {
    const SeatID seat = playerSeat();
    if (seat == kNoSeat) return;
    auto box = m_messages.about<Proto::stBoxTime>(seat);
    box.boxIndex = m_boxLevel;
    box.seconds = static_cast<std::int32_t>(std::max(0.0, m_boxOpensAt - engine::Clock::steadySeconds()));
    announce(box);
}

Chips Table::openBox() {
    // By level, as the client's texts name them; the last level comes again.
    constexpr Chips kRewards[] = {100, 200, 400, 800, 1'500, 3'000};
    if (playerSeat() == kNoSeat) return 0;
    const double now = engine::Clock::steadySeconds();
    Chips reward = 0;
    if (now >= m_boxOpensAt) {
        reward = kRewards[m_boxLevel - 1];
        // Levels count from 1 and the array from 0. Level 5 pays 1,500 and moves on to 6; level 6
        // pays 3,000, and the smaller of 7 and 6 keeps it there.
        m_boxLevel = static_cast<std::uint8_t>(std::min<std::size_t>(m_boxLevel + 1, std::size(kRewards)));
        // Counted from the opening, so time spent waiting with a ripe box does not shorten the
        // next one.
        m_boxOpensAt = now + kBoxSeconds;
    }
    tellBox();
    return reward;
}

void Table::throwProp() {
    constexpr double kThrowingChance = 0.3;
    constexpr std::int16_t kKinds[] = {1, -1, 5, -5};
    if (m_setup || !m_props.chance(kThrowingChance)) return;
    const SeatID thrower = seatAfter(m_props.between(1, m_room.capacity),
                                     [this](SeatID seat) { return m_seats[seat].opponent.has_value(); });
    const SeatID target = seatAfter(thrower, [this](SeatID seat) { return m_seats[seat].person != nullptr; });
    // The search may find no opponent at all, or come round to the thrower when nobody else sits
    // here.
    if (!m_seats[thrower].opponent || target == thrower) return;
    throwProp(thrower, target, m_props.pick(kKinds));
}

void Table::throwProp(SeatID thrower, SeatID target, std::int16_t kind) {
    auto prop = m_messages.about<Proto::stDesktopEffect>(thrower);
    prop.targetSeatID = target;
    prop.propID = prop.effect = kind;
    announce(prop);
}

void Table::playerSits(SeatID seat, Chips buyIn, bool topsUpAlways) {
    Player& player = m_world.player;
    // The wish is cut down first and tested afterwards. With a maximum of 4,000 and 3,000 chips of
    // his own, a wish for 5,000 becomes 3,000, which is refused if the room's minimum is higher.
    buyIn = std::min({buyIn, m_room.maxBuyIn(), player.chips});
    if (playerSeat() != kNoSeat || !isFree(seat) || buyIn < m_room.minBuyIn()) {
        return engine::log::info("stand-in: the player cannot sit on seat {} with {} chips", seat, buyIn);
    }
    player.chips -= buyIn;
    // Replaces the whole seat, so isDealtIn and the auto-play counts start afresh and he waits for
    // the next hand.
    m_seats[seat] = {.person = &player, .stack = buyIn, .buyIn = buyIn, .topsUpAlways = topsUpAlways};
    announce(m_messages.sit(seat));
    m_nextHandAt = inSeconds(kWaitAfterSitting);
}

// Takes the lowest free seat and does nothing if he has one or the table is full. His own chips
// are not charged, which is why playerLeaves() does not pay a match stack back.
void Table::seatForMatch(Chips stack) {
    if (playerSeat() != kNoSeat) return;
    for (SeatID seat = 1; seat <= m_room.capacity; ++seat) {
        if (!isFree(seat)) continue;
        m_seats[seat] = {.person = &m_world.player, .stack = stack, .buyIn = stack};
        announce(m_messages.sit(seat));
        m_nextHandAt = inSeconds(kWaitAfterSitting);
        return;
    }
}

void Table::carryStacks(const std::map<const Person*, Chips>& stacks) {
    for (SeatID seat : kAllSeats) {
        if (!m_seats[seat].person) continue;
        // Looked up by person, because the seat numbers of the old table mean nothing here.
        // Whoever was not there, or had nothing left, loses his seat.
        const auto kept = stacks.find(m_seats[seat].person);
        if (kept == stacks.end() || kept->second == 0) {
            vacate(seat);
        } else {
            m_seats[seat].stack = kept->second;
        }
    }
}

void Table::playerTopsUp(Chips buyIn, bool topsUpAlways) {
    const SeatID id = playerSeat();
    if (id == kNoSeat) return;
    Seat& seat = m_seats[id];
    seat.buyIn = std::clamp<Chips>(buyIn, 0, m_room.maxBuyIn());
    seat.topsUpAlways = topsUpAlways;
    seat.wantsTopUp = true;
    // During a hand that he plays, the wish stays in wantsTopUp until lookAfterPlayer() sees to
    // it; the stack must not change under a running hand.
    if (!seat.isDealtIn) topUp(id);
}

void Table::playerActs(const Action& action, bool timedOut) {
    // An action that arrives between hands or while a result is shown is dropped.
    if (hand()) m_croupier->playerActs(action, timedOut);
}

void Table::playerTakesOver() {
    const SeatID id = playerSeat();
    if (id == kNoSeat) return;
    // Must be read before the counts are cleared, as it is worked out from timeOutsInARow.
    const bool wasOnAutoPlay = m_seats[id].isOnAutoPlay();
    m_seats[id].timeOutsInARow = m_seats[id].handsOnAutoPlay = 0;
    if (wasOnAutoPlay && hand()) m_croupier->resumeTurnOf(id);
}

void Table::playerShows(const HoleCards& cards) {
    const SeatID id = playerSeat();
    // Needs a croupier whose hand is already settled, so cards can be shown from the settlement
    // until finishHand() drops him. A request without any card is ignored.
    if (id == kNoSeat || !m_croupier || hand() || cards == HoleCards{}) return;
    const HoleCards& held = m_croupier->hand().holeCards(id);
    auto shown = m_messages.about<Proto::stShowCard>(id);
    // Compared place by place with what he really holds, so a client cannot show a card that he
    // was not dealt. If just the first card matches, the second goes out as kNoCard.
    for (std::size_t i = 0; i < held.size(); ++i) shown.cards[i] = cards[i] == held[i] ? held[i] : kNoCard;
    announce(shown);
}

void Table::playerStands() {
    if (playerSeat() != kNoSeat) announceStandUp(false);
}

SeatID Table::playerLeaves() {
    const SeatID seat = playerSeat();
    if (seat == kNoSeat) return seat;
    const Chips stack = vacate(seat);
    // A match's chips stay in the match.
    if (!isMatch()) m_world.player.chips += stack;
    return seat;
}

void Table::addToPlayer(Chips chips) {
    const SeatID id = playerSeat();
    if (id == kNoSeat) return;
    m_seats[id].stack += chips;
    auto notice = m_messages.about<Proto::stSynSeatChip>(id);
    notice.chips = m_seats[id].stack;
    notice.chipsOutside = m_world.player.chips;
    announce(notice);
}

void Table::opponentSits(const OpponentSetup& setup) {
    BySeat<const Person*> seated;
    for (SeatID seat : kAllSeats) seated[seat] = m_seats[seat].person;
    seatOpponent(setup, pickNewcomer(seated, m_world.dice));
    if (!isFree(setup.seat)) announce(m_messages.sit(setup.seat));
}

void Table::opponentLeaves(SeatID seat) {
    const auto notice = m_messages.about<Proto::stUserLeave>(seat);
    vacate(seat);
    announce(notice);
}

void Table::stackDeal(const std::map<SeatID, std::string>& holeCards, std::string_view board) {
    m_stackedDeals.push_back(Deal::stacked(holeCards, board));
}

// The range is tested before m_seats is indexed, so a number from outside the table, or beyond a
// smaller room's capacity, simply counts as not free.
bool Table::isFree(SeatID seat) const {
    return seat >= 1 && seat <= m_room.capacity && !m_seats[seat].person;
}

int Table::playerCount() const {
    return static_cast<int>(std::ranges::count_if(m_seats, [](const Seat& seat) { return seat.person; }));
}

// Opponents go first, so a seat named for both stays the opponent's. The player's stack comes from
// the setup and is not taken from his chips.
void Table::seatPrepared(const TableSetup& setup) {
    for (const OpponentSetup& opponent : setup.opponents) seatOpponent(opponent, *m_room.regulars[opponent.seat]);
    if (isFree(setup.playerSeat)) {
        m_seats[setup.playerSeat] = {.person = &m_world.player, .stack = setup.playerStack, .buyIn = setup.playerStack};
    }
}

// The seat keeps a pointer to the person, who must therefore outlive his stay. A refused opponent
// is logged and the seat stays as it was.
void Table::seatOpponent(const OpponentSetup& setup, const Person& person) {
    if (!isFree(setup.seat) || setup.stack <= 0) {
        return engine::log::error("stand-in: no opponent can sit on seat {} with {} chips", setup.seat, setup.stack);
    }
    m_seats[setup.seat] = {.person = &person, .opponent = Opponent(setup.style, setup.script), .stack = setup.stack};
}

OpponentSetup Table::casualOpponent(SeatID seat) {
    // From a quarter of the way up the buy-in range to its top. With multiples of 40 to 200 the
    // lower end is (120 + 200) / 4 = 80, so at a big blind of 100 he brings 8,000 to 20,000.
    const int multiple = m_world.dice.between((m_room.minMultiple * 3 + m_room.maxMultiple) / 4, m_room.maxMultiple);
    return {.seat = seat, .stack = multiple * m_room.stakes.bigBlind(), .style = Style::Plausible};
}

/// Returns the chips that he takes with him.
Chips Table::vacate(SeatID seat) {
    // The croupier is told while the seat is still filled. The exchange then resets every field,
    // so no buy-in, top-up wish or auto-play count passes to the next person.
    if (hand()) m_croupier->withdraw(seat);
    return std::exchange(m_seats[seat], {}).stack;
}

void Table::announceStandUp(bool isBroke) {
    // Built before he leaves, because playerSeat() finds nobody afterwards. The chips outside are
    // filled in after, so that they include the stack just given back.
    auto notice = m_messages.about<Proto::stUserStandUp>(playerSeat());
    playerLeaves();
    notice.isBroke = isBroke;
    notice.chipsOutside = m_world.player.chips;
    announce(notice);
}

void Table::finishHand() {
    countPlayersHand();
    m_croupier.reset();
    for (SeatID seat : kAllSeats) {
        if (m_seats[seat].isPlayer()) lookAfterPlayer(seat);
        // The busted go before comeAndGo(), so that their seats count as empty there.
        if (m_seats[seat].opponent && m_seats[seat].stack == 0) opponentLeaves(seat);
    }
    comeAndGo();
    chatter();
    throwProp();
    jackpot += kJackpotGrowth;
    tellJackpot();
    m_nextHandAt = inSeconds(kWaitBetweenHands);
}

void Table::lookAfterPlayer(SeatID id) {
    Seat& seat = m_seats[id];
    // In a match nobody stands up: auto-play goes on, and the match decides what a bust means.
    if (isMatch()) return;
    if (seat.isOnAutoPlay() && ++seat.handsOnAutoPlay > kMostHandsOnAutoPlay) return announceStandUp(false);
    // Comes before the test for an empty stack, so a bust player who tops up can stay. With
    // topsUpAlways, a stack of 40 at a big blind of 100 is filled up without being asked.
    if (seat.wantsTopUp || (seat.topsUpAlways && seat.stack < m_room.stakes.bigBlind())) topUp(id);
    if (seat.stack == 0) announceStandUp(m_world.player.chips < Player::kBrokeLine);
}

void Table::topUp(SeatID id) {
    Seat& seat = m_seats[id];
    seat.wantsTopUp = false;
    // With a buy-in of 5,000, a stack of 3,200 and 1,000 chips outside, the smaller of 1,800 and
    // 1,000 is added and the stack becomes 4,200. A stack above the buy-in gives a negative
    // figure, and nothing is taken back.
    const Chips added = std::min(seat.buyIn - seat.stack, m_world.player.chips);
    if (added <= 0) return;
    seat.stack += added;
    m_world.player.chips -= added;
    auto notice = m_messages.about<Proto::stSynSeatChip>(id);
    notice.chips = seat.stack;
    notice.chipsOutside = m_world.player.chips;
    announce(notice);
}

// Changes at most one seat per call. A prepared table keeps the people it was given.
void Table::comeAndGo() {
    if (m_setup) return;
    Dice& dice = m_world.dice;
    const SeatID anySeat = dice.between(1, m_room.capacity);
    // Nobody leaves a tournament, and a sit-and-go fills a seat at a time until it starts.
    if (m_room.type == RoomType::MultiTable) return;
    if (m_room.type == RoomType::SitAndGo) {
        // Once the first hand has started, nobody takes the place of those who bust out.
        if (m_handsStarted > 0 || playerCount() >= m_room.capacity) return;
        OpponentSetup arrival = casualOpponent(seatAfter(anySeat, [this](SeatID seat) { return isFree(seat); }));
        arrival.stack = MatchDesk::kStartingStack;
        return opponentSits(arrival);
    }
    // While the player watches, one seat is kept for him.
    const int spareSeats = m_room.capacity - playerCount() - (playerSeat() == kNoSeat ? 1 : 0);
    if (spareSeats < 0 || (playerCount() > 3 && dice.chance(kLeavingChance))) {
        opponentLeaves(seatAfter(anySeat, [this](SeatID seat) { return m_seats[seat].opponent.has_value(); }));
    } else if (spareSeats > 0 && (playerCount() < 3 || dice.chance(kJoiningChance))) {
        opponentSits(casualOpponent(seatAfter(anySeat, [this](SeatID seat) { return isFree(seat); })));
    }
}

void Table::keepASeatForTheWatcher() {
    // A full table without the player holds opponents alone, so the search below finds one.
    if (m_setup || isMatch() || playerSeat() != kNoSeat || playerCount() < m_room.capacity) return;
    opponentLeaves(seatAfter(m_world.dice.between(1, m_room.capacity),
                             [this](SeatID seat) { return m_seats[seat].opponent.has_value(); }));
}

void Table::chatter() {
    static constexpr std::string_view kLines[] = {"这把牌运气不错", "跟到底！", "胜率100%", "face_12", "再来一局"};
    constexpr int kPhrases = 15;
    constexpr int kFaces = 18;
    Dice& dice = m_talk;
    if (m_setup || !dice.chance(kTalkingChance)) return;
    const SeatID speaker =
        seatAfter(dice.between(1, m_room.capacity), [this](SeatID seat) { return m_seats[seat].opponent.has_value(); });
    if (!m_seats[speaker].opponent) return;
    // Each kind of talk has one chance in four.
    switch (dice.between(0, 3)) {
        case 0: {
            const auto line = m_messages.about<Proto::stChat>(speaker);
            return m_announce(Proto::packText(line, dice.pick(kLines)));
        }
        case 1: {
            auto phrase = m_messages.about<Proto::stChat>(speaker);
            phrase.phrase = static_cast<std::uint8_t>(dice.between(1, kPhrases));
            return announce(phrase);
        }
        case 2: {
            // A message that the web server holds, as another player's upload left it there.
            auto voice = m_messages.about<Proto::stVoice>(speaker);
            voice.charID = m_seats[speaker].person->charID;
            voice.seconds = 1;
            voice.fileName = dice.pick(kOpponentVoices);
            return announce(voice);
        }
        default: {
            auto face = m_messages.about<Proto::stEmoticon>(speaker);
            // Faces are numbered from 0, whereas the phrases above start at 1.
            face.index = static_cast<std::uint16_t>(dice.between(0, kFaces - 1));
            return announce(face);
        }
    }
}

bool Table::canDeal() const {
    if (m_isPaused || playerCount() < 2) return false;
    // A sit-and-go starts when it is full.
    if (m_room.type == RoomType::SitAndGo && m_handsStarted == 0 && playerCount() < m_room.capacity) return false;
    // A prepared table stops after its number of hands, and holds back while the player has no
    // seat if it waits for him.
    return !m_setup || (m_handsStarted < m_setup->hands && (playerSeat() != kNoSeat || !m_setup->waitsForPlayer));
}

void Table::startHand() {
    const bool isButtonPrepared = m_handsStarted == 0 && m_setup && m_setup->button != kNoSeat;
    // The search starts after the seat it is given, hence the minus one: a prepared button on 3
    // searches from 2 and lands on 3, or on the next taken seat if 3 is empty. Later hands pass
    // the button on from where it was.
    m_button = seatAfter(isButtonPrepared ? m_setup->button - 1 : m_button,
                         [this](SeatID seat) { return m_seats[seat].person != nullptr; });
    m_croupier.emplace(m_room, m_seats, m_button, nextDeal().completed(m_world.dice), m_world.dice, m_announce);
    // Raised after nextDeal(), which knows the prepared hand by a count of 0.
    ++m_handsStarted;
    if (const SeatID seat = playerSeat(); seat != kNoSeat && m_seats[seat].isDealtIn) ++m_world.player.handsPlayed;
    if (const SeatID seat = playerSeat(); seat != kNoSeat)
        m_world.guessHand.settle(m_world.player, static_cast<std::uint32_t>(m_room.stakes.smallBlind),
                                 m_croupier->hand().holeCards(seat));
    tellBox();
}

// The setup's cards serve the first hand, then the queue of stacked deals, one per hand. An empty
// deal means that nothing is fixed, and completed() fills it from the dice in startHand().
Deal Table::nextDeal() {
    if (m_handsStarted == 0 && m_setup) {
        std::map<SeatID, std::string> holeCards;
        for (const OpponentSetup& opponent : m_setup->opponents) holeCards[opponent.seat] = opponent.cards;
        if (playerSeat() != kNoSeat) holeCards[playerSeat()] = m_setup->playerCards;
        // A setup that names no cards gives an empty deal, and the queue gets its turn instead.
        if (const Deal deal = Deal::stacked(holeCards, m_setup->board); deal != Deal()) return deal;
    }
    if (m_stackedDeals.empty()) return {};
    const Deal deal = m_stackedDeals.front();
    m_stackedDeals.pop_front();
    return deal;
}

}  // namespace standin
