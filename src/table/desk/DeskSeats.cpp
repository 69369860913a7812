/*
 * Binds each seat node to the seat that its position shows, and moves the nodes, the turn ring and
 * the dealer button. A node belongs to a position, not to a seat, so when the table turns it walks
 * to its own home and is then bound to a new seat. That walk and the side step of the own seat
 * share m_bMainSeatMoving, which keeps the side step from starting while either is under way.
 */
#include "table/desk/DeskSeats.h"

#include "engine/action/Actions.h"
#include "state/DataManager.h"

using namespace engine;

void DeskSeats::initPlayerInfo(int seat, bool animate) {
    const DeskPlace* place = m_layout.placeOf(seat);
    if (!place) return;
    const bool isTaken = clientState().getPlayer(seat) != nullptr;
    // An empty place is bound to seat 0, and then the second argument is true whatever the caller
    // asked for.
    place->seat->setSeat(isTaken ? seat : 0, animate || !isTaken);
    if (isTaken && seat == clientState().getSelfSeat()) refreshEmptySeats();
}

void DeskSeats::playerStandUp(int seat) {
    if (const DeskPlace* place = m_layout.placeOf(seat)) {
        place->seat->hideSoundChat();
        place->seat->setSeat(0, true);
    }
    refreshEmptySeats();
}

void DeskSeats::refreshEmptySeats() {
    for (const DeskPlace& place : m_layout.places) {
        if (!m_layout.playerAt(place)) place.seat->refrenshShowInfo();
    }
}

void DeskSeats::HideOtherSeat() {
    for (const DeskPlace& place : m_layout.places) {
        place.seat->setVisible(m_layout.getSeatAtPos(place.position) <= clientState().roomInfo().capacity);
    }
}

void DeskSeats::resetAllPlayersPosition(int shift) {
    constexpr float kSecondsPerPlace = 0.1f;
    const int count = m_layout.count();
    // Takes the shorter way round: with 9 places a shift of 7 becomes -2, while 4 stays 4.
    if (shift > count / 2) shift -= count;
    const auto placeAt = [&](int index) -> const DeskPlace& { return m_layout.places[(index + count) % count]; };

    m_bMainSeatMoving = true;
    for (int start = 0; start < count; ++start) {
        std::vector<Action> walk;
        for (int steps = 1; steps <= std::abs(shift); ++steps) {
            walk.push_back(act::moveTo(kSecondsPerPlace, placeAt(start + (shift > 0 ? steps : -steps)).seat.home));
        }
        // This node starts at the home of another place and ends at its own. The callback may keep
        // the reference, because it names an element of places and not a local.
        const DeskPlace& place = placeAt(start + shift);
        walk.push_back(act::call([this, &place] { resetPlayerInfo(place); }));
        place.seat->stopAllActions();
        place.seat->setPosition(placeAt(start).seat.home);
        place.seat->run(act::sequence(std::move(walk)));
    }
}

void DeskSeats::resetPlayerInfo(const DeskPlace& place) {
    initPlayerInfo(m_layout.getSeatAtPos(place.position), true);
    // The test against 0 keeps an empty place from matching an active seat of 0.
    place.seat->setActive(place.seat->getSeat() != 0 && place.seat->getSeat() == clientState().getActiveSeat(),
                          clientState().getGameData()->turnTimeLeft);
    m_bMainSeatMoving = false;
}

void DeskSeats::makeRoomForOwnCards(bool cardsShow) {
    constexpr Point kAside{-50, 0};
    if (m_layout.count() != Proto::kMaxSeats || m_bMainSeatMoving) return;
    const Homed<PlayerStatusNode>& seat = m_layout.places.front().seat;
    const Point target = cardsShow && m_layout.isSelfOnTable() ? seat.home + kAside : seat.home;
    // The desk calls this every frame, so a seat that is already within one unit of its target
    // must not start another move.
    if ((seat->position() - target).length() < 1) return;

    m_bMainSeatMoving = true;
    seat->run(
        act::sequence(act::easeInOut(act::moveTo(0.2f, target)), act::call([this] { m_bMainSeatMoving = false; })));
}

void DeskSeats::playActiveTimerAnimation() {
    const GameData& game = *clientState().getGameData();
    const DeskPlace* acting = m_layout.placeOf(game.curSeatID);
    // Without an acting place the pointer is null and matches no element, so no seat is set
    // active.
    for (const DeskPlace& place : m_layout.places) place.seat->setActive(&place == acting, game.turnTimeLeft);
}

void DeskSeats::placeDealerButton() {
    const DeskPlace* dealer = m_layout.placeOf(clientState().getGameData()->dealerSeatID);
    for (const DeskPlace& place : m_layout.places) place.dealerButton.rest(&place == dealer);
}

void DeskSeats::playSetDealerAnimation() {
    // Comes first, because rest() stops an earlier slide and puts the button at its home. The
    // slide below then starts from the previous dealer's place or, without one, from the dealer
    // sprite.
    placeDealerButton();
    const GameData& game = *clientState().getGameData();
    const DeskPlace* dealer = m_layout.placeOf(game.dealerSeatID);
    if (!dealer) return;
    const DeskPlace* previous = m_layout.placeOf(game.lastDealerSeatID);
    dealer->dealerButton->setPosition(previous ? previous->dealerButton.home : m_layout.dealer->position());
    dealer->dealerButton->run(act::easeInOut(act::moveTo(0.2f, dealer->dealerButton.home)));
}
