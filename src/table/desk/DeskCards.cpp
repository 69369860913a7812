/*
 * Shows the cards of a hand from the game data, either at once through redraw and clear or as
 * flights from the dealer. A deal plans all of its steps up front with growing delays, and board
 * deals queue behind each other and behind the chips through the end times kept in the shared
 * layout. The own cards are separate nodes from the backs: a back flies in, hides, and the card
 * turns over in its place. keepOwnCardsUp then corrects them in every frame in which no deal or
 * flip is under way. bind has to run before anything else.
 */
#include "table/desk/DeskCards.h"

#include <fmt/format.h>

#include "common/sound/Sounds.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/table/ExchangeManager.h"
#include "table/desk/GamePlayGuide.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

// Marks the flights of the own backs, so that keepOwnCardsUp can tell that a deal is still under
// way.
constexpr int kOwnDealTag = 1544235;
constexpr float kFlightSeconds = 0.15f;
// Shorter than a flight, so the next hole card leaves while the last one is still in the air.
constexpr float kHoleCardInterval = 0.1f;
// Longer than a flight, so each board card has landed before it turns over and the next one
// leaves.
constexpr float kBoardCardInterval = 0.23f;

GameData& game() {
    return *clientState().getGameData();
}

/// The own player, once cards have been dealt to them; else null.
const PlayerData* ownPlayerWithCards() {
    // Only the first card is tested, as a sign that the hand has been dealt.
    const PlayerData* own = clientState().getSelfPlayer();
    return own && own->status != PlayerStatus::Waiting && own->handCards[0] != kNoCard ? own : nullptr;
}

// Any step not named here counts as no cards, which makes redrawBoard hide the whole board.
int boardCardsAt(GameStep step) {
    switch (step) {
        case GameStep::Flop: return 3;
        case GameStep::Turn: return 4;
        case GameStep::River: return 5;
        default: return 0;
    }
}

/// Lays the card down at its place; no card hides it.
void layDown(const Homed<CardNode>& node, Card card) {
    node.rest(card != kNoCard);
    node->setNormal();
    node->showCard(card);
}

}  // namespace

void DeskCards::bind(LayoutBindings& layout) {
    for (std::size_t i = 0; i < m_ownCards.size(); ++i) {
        // The layout numbers the own cards from 1 but the board cards from 0.
        m_ownCards[i].bind(layout, fmt::format("myselfcard{}", i + 1));
        m_ownCards[i]->createSelBtn();
    }
    for (std::size_t i = 0; i < m_board.size(); ++i) m_board[i].bind(layout, fmt::format("m_deskPoker{}", i));
    clear();
}

void DeskCards::redraw() {
    redrawBoard();
    redrawOwnCards();
    for (const DeskPlace& place : m_layout.places) {
        const PlayerData* player = m_layout.playerAt(place);
        // The own place is left out because the own hand is drawn by m_ownCards, and backs would
        // show it twice.
        const bool holdsCards = game().isHandRunning() && player && player->isInHand() && !m_layout.isOwn(place);
        for (const auto& card : place.faceDown) card.rest(holdsCards);
    }
}

void DeskCards::redrawBoard() {
    const std::size_t dealt = boardCardsAt(game().gameStep);
    for (std::size_t i = 0; i < m_board.size(); ++i) layDown(m_board[i], i < dealt ? game().publicCards[i] : kNoCard);
}

void DeskCards::redrawOwnCards() {
    // Outside a running hand this is null, and both own cards are hidden.
    const PlayerData* own = game().isHandRunning() ? ownPlayerWithCards() : nullptr;
    for (std::size_t i = 0; i < m_ownCards.size(); ++i) {
        layDown(m_ownCards[i], own ? own->handCards[i] : kNoCard);
        // Must follow layDown, which sets the card back to normal and would undo the grey.
        if (own && own->status == PlayerStatus::Folded) m_ownCards[i]->setGary();
    }
    if (own) showNoticeLayer();
}

void DeskCards::clear() {
    for (const DeskPlace& place : m_layout.places) {
        for (const auto& card : place.faceDown) card.rest(false);
    }
    for (const auto& card : m_board) layDown(card, kNoCard);
    for (const auto& card : m_ownCards) {
        layDown(card, kNoCard);
        // The choice of cards to show belongs to the hand that is being cleared, so it goes too.
        card->setSeledState(false);
    }
}

void DeskCards::playerStandUp(int seat) {
    if (const DeskPlace* place = m_layout.placeOf(seat)) {
        for (const auto& card : place->faceDown) card.rest(false);
    }
    const int ownSeat = clientState().getSelfSeat();
    // A self seat of 0 means that the own player no longer sits, so the own cards go as well,
    // whichever seat was given.
    if (ownSeat != 0 && ownSeat != seat) return;
    for (const auto& card : m_ownCards) {
        card.rest(false);
        card->setSeledState(false);
    }
}

void DeskCards::refreshCard() {
    const char* back = ExchangeManager::getIntance()->isCardExist() ? "heartexchange_cardsmall.png" : "card_back.png";
    for (const DeskPlace& place : m_layout.places) {
        for (const auto& card : place.faceDown) card->setPicture(back);
    }
}

void DeskCards::refreshMarks() {
    for (const auto& card : m_ownCards) card->refrenshActiveCard();
    for (const auto& card : m_board) card->refrenshActiveCard();
}

void DeskCards::keepOwnCardsUp() {
    const PlayerData* own = game().isHandRunning() ? ownPlayerWithCards() : nullptr;
    // A flip turns the card up by itself, and showing the face now would spoil it.
    if (!own || m_ownCards[0]->isFlipping() || m_ownCards[1]->isFlipping()) return;

    // While either tagged back is flying, the own cards stay hidden, or they would show before
    // they arrive.
    const auto& inFlight = m_layout.places.front().faceDown;
    if (!inFlight[0]->isRunning(kOwnDealTag) && !inFlight[1]->isRunning(kOwnDealTag)) {
        for (std::size_t i = 0; i < m_ownCards.size(); ++i) {
            // This runs for every frame, so the face is drawn again only if it differs from the
            // one on show.
            if (m_ownCards[i]->drawnCard() != own->handCards[i]) m_ownCards[i]->showCard(own->handCards[i]);
            m_ownCards[i]->setVisible(true);
        }
    }
    showNoticeLayer();
}

void DeskCards::showNoticeLayer() {
    // Reading the flag also clears it, so the hint comes up once although keepOwnCardsUp calls
    // this in every frame.
    if (!std::exchange(clientState().holeCardHint.pending, false)) return;
    // Reckoned from the home of the second card, not from where it is now, so a card in motion
    // does not shift the hint. With a home at x 500 and a width of 80 the point is at 540.
    const Point cardEdge = m_ownCards[1].home + Point{m_ownCards[1]->width() / 2, 0};
    GamePlayGuide::show(*deskEffects::tableLayer(), {}, m_layout.desk.toWorld(cardEdge));
}

// Deals two rounds, one card to each player in the hand, and an empty or waiting seat costs no
// time. With three players the cards leave at 0.1 to 0.6 seconds, and the active seat is announced
// at 0.6.
void DeskCards::playDealCardsAnimation() {
    const int count = m_layout.count();
    float delay = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i) {
            // Seats count from 1 and the small blind gets the first card. With 6 seats and the
            // small blind at 5, the order is 5, 6, 1, 2, 3, 4.
            const DeskPlace& place = *m_layout.placeOf((game().smallBlindSeatID + i + count - 1) % count + 1);
            const PlayerData* player = m_layout.playerAt(place);
            if (!player || !player->isInHand()) continue;
            delay += kHoleCardInterval;
            dealHoleCard(place, round, delay);
            m_layout.later(delay, [] { Utilities::PlayCommonSound(enumCommonSound::HoleCardDealt); });
        }
    }
    notifySetActiveSeat(delay);
}

void DeskCards::dealHoleCard(const DeskPlace& place, int round, float delay) {
    // Serves both a back and an own card as the target, since either one brings the home and the
    // rotation to fly to.
    const auto flyTo = [delay](const auto& target) {
        return act::sequence(act::delay(delay), act::show(),
                             act::spawn(act::rotateTo(kFlightSeconds, target.rotation),
                                        act::easeOut(act::moveTo(kFlightSeconds, target.home), 3)));
    };
    const Homed<Sprite>& back = place.faceDown[round];
    // Hidden until its turn: the flight shows it after the delay, so waiting cards do not pile up
    // on the dealer.
    back.rest(false);
    back->setPosition(m_layout.dealer->position());
    back->setRotation(-90);
    if (!m_layout.isOwn(place)) return back->run(flyTo(back));

    const Homed<CardNode>& card = m_ownCards[round];
    // The own back flies to the place of the face card instead of its own, then hides to make room
    // for it.
    back->run(act::sequence(flyTo(card), act::hide()), kOwnDealTag);
    card->setNormal();
    card->setCard(m_layout.playerAt(place)->handCards[round]);
    // Timed to the landing of the back. A card that leaves at 0.1 seconds starts to turn at 0.25.
    card->flipPoker(delay + kFlightSeconds);
}

// Both deals end with this, so the event goes out with the last step of the plan and not when the
// deal is called.
void DeskCards::notifySetActiveSeat(float delay) {
    m_layout.later(delay, [] { postEvent(Event::ActiveSeatChanged); });
}

void DeskCards::playerFold(int seat) {
    // Seat 0 is treated as the own seat. The own cards stay on the desk in grey, so the player can
    // still read them, while the cards of others leave it.
    if (seat == 0 || seat == clientState().getSelfSeat()) {
        for (const auto& card : m_ownCards) card->setGary();
    } else if (const DeskPlace* place = m_layout.placeOf(seat)) {
        const Point muck = m_layout.desk.size().center() + Point{0, 50};
        for (const auto& card : place->faceDown) {
            // The player may fold while the deal still runs, and the old flight would pull the
            // card back to the seat.
            card->stopAllActions();
            card->run(act::sequence(act::spawn(act::easeOut(act::moveTo(0.5f, muck), 1.5f), act::fadeOut(0.3f)),
                                    act::hide()));
        }
    }
}

// Starts after the previous board deal and after the chips have reached the pots, whichever is
// later. With nothing pending, a flop leaves at 0, 0.23 and 0.46 seconds and turns over at 0.23,
// 0.46 and 0.69. The end time is then 0.69 from now, so a turn called at once waits that long.
void DeskCards::dealBoard(int first, int count) {
    float delay = m_layout.secondsUntil(std::max(m_layout.boardEndTime, m_layout.potEndTime));
    for (int i = first; i < first + count; ++i) {
        const Homed<CardNode>& card = m_board[i];
        card.rest(false);
        card->setCard(game().publicCards[i]);
        card->setPosition(m_layout.dealer->position());
        card->run(
            act::sequence(act::delay(delay), act::show(), act::easeOut(act::moveTo(kFlightSeconds, card.home), 3)));
        delay += kBoardCardInterval;
        card->flipPoker(delay);
        m_layout.later(delay, [] { Utilities::PlayCommonSound(enumCommonSound::CommunityCardDealt); });
    }
    // The next street reads this, so it has to be set on every deal.
    m_layout.boardEndTime = m_layout.runTime + delay;
    notifySetActiveSeat(delay);
}

void DeskCards::showHandCard(const Proto::stShowCard& shown) {
    const DeskPlace* place = m_layout.placeOf(shown.seatID);
    if (!place) return;
    place->seat->setActive(false);
    const PlayerData* player = m_layout.playerAt(*place);
    if (!player || !player->isInHand()) return;
    if (!m_layout.isOwn(*place)) return place->seat->showHandPoker(shown);

    constexpr std::array kFlipDelays{0.3f, 0.5f};
    for (std::size_t i = 0; i < m_ownCards.size(); ++i) {
        // Compared slot by slot. An empty slot is ruled out first, since it could equal an own
        // card that has no face yet.
        if (shown.cards[i] != kNoCard && shown.cards[i] == m_ownCards[i]->card()) {
            m_ownCards[i]->flipPoker(kFlipDelays[i]);
        }
    }
}

void DeskCards::showDown() {
    for (const DeskPlace& place : m_layout.places) {
        place.seat->setActive(false);
        const PlayerData* player = m_layout.playerAt(place);
        if (!player || !player->isInHand()) continue;
        float delay = 0;
        for (const auto& card : place.faceDown) {
            // The exchange hands out 0 for the first card and 0.2 for the second, so the two leave
            // one after the other.
            card->run(act::sequence(
                act::delay(std::exchange(delay, 0.2f)),
                act::spawn(act::fadeOut(0.8f), act::easeInOut(act::moveTo(0.5f, place.seat->position()), 3)),
                act::hide()));
        }
        // The own cards already lie face up on the desk, so the seat does not show them again.
        if (!m_layout.isOwn(place)) place.seat->showHandPoker();
    }
}

void DeskCards::highlightHand(int seat) {
    if (seat == clientState().getSelfSeat()) {
        for (const auto& card : m_ownCards) card->highlightFor(seat);
    } else if (const DeskPlace* place = m_layout.placeOf(seat)) {
        place->seat->showCardHighLight(seat);
    }
}

void DeskCards::highlightBoard(int seat) {
    for (const auto& card : m_board) card->highlightFor(seat);
}

void DeskCards::offerShowChoice() {
    if (!ownPlayerWithCards()) return;
    for (const auto& card : m_ownCards) {
        // Clears what was picked after an earlier hand.
        card->setSeledState(false);
        card->setSelBtn(true);
    }
}

// Takes the buttons away in any case, but sends the picks only if the last hand was won directly.
// Otherwise they are dropped. The request also goes out when nothing was picked.
void DeskCards::endShowChoice() {
    const bool mayShow = clientState().lastHandWonDirectly;
    Proto::stShowCard request;
    for (std::size_t i = 0; i < m_ownCards.size(); ++i) {
        CardNode& card = *m_ownCards[i].node;
        card.setSelBtn(false);
        if (!mayShow) card.setSeledState(false);
        if (card.getSeledState()) request.cards[i] = card.card();
    }
    if (mayShow) SendRoomServerData(request);
}
