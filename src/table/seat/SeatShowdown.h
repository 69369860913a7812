// What a seat shows at the end of a hand: its two cards, and the lights, badge and amount of a winner.
#pragma once

#include "state/table/GameData.h"
#include "ui/cards/CardNode.h"

class SeatShowdown {
public:
    explicit SeatShowdown(engine::Node& seat) : m_seat(seat) {}
    void bind(LayoutBindings& layout);
    void clear();

    /// Flips the cards that are known and hides the others.
    void turnUp(const HoleCards& cards);
    /// Flips the cards that the player chose to show; the others lie face down.
    void showChosen(const HoleCards& cards);
    /// Like turnUp(), but at once.
    void layOpen(const HoleCards& cards);
    void highlightFor(int seat);

    /// The badge goes to a point of the seat.
    void celebrate(HandType hand, engine::Point badge);
    void showAmount(Chips won);

private:
    void showHandType(HandType hand);
    void onPlayBombEffect();

    engine::Node& m_seat;
    std::array<engine::Ref<CardNode>, 2> m_cards;
    engine::Ref<engine::Node> m_winBack;
    engine::Ref<engine::Node> m_winParticle;
    engine::Ref<engine::Node> m_winCover1;
    engine::Ref<engine::Node> m_winCover2;
    engine::Ref<engine::Node> m_winner;
};
