// The cards on the desk: the player's two, the five of the board, and the backs in front of the other seats.
#pragma once

#include "proto/Hand.h"
#include "table/desk/DeskLayout.h"
#include "ui/cards/CardNode.h"

class DeskCards {
public:
    explicit DeskCards(DeskLayout& layout) : m_layout(layout) {}
    void bind(LayoutBindings& layout);

    // Without animation.
    void redraw();
    void clear();
    void playerStandUp(int seat);
    /// Picks the backs by what the players at the table have exchanged.
    void refreshCard();
    /// Marks the cards of the own best hand.
    void refreshMarks();
    /// For every frame: whatever became of their animations, the own cards end face up.
    void keepOwnCardsUp();
    bool ownCardsShow() const { return m_ownCards[0]->isVisible(); }
    /// The own card, 0 or 1, and the card of the board, 0 to 4.
    CardNode& ownCard(std::size_t index) const { return *m_ownCards.at(index).node; }
    CardNode& boardCard(std::size_t index) const { return *m_board.at(index).node; }

    // The course of a hand.
    void playDealCardsAnimation();
    void playerFold(int seat);
    void playFlopCardsAnimation() { dealBoard(0, 3); }
    void playTurnCardAnimation() { dealBoard(3, 1); }
    void playRiverCardAnimation() { dealBoard(4, 1); }
    void showHandCard(const Proto::stShowCard& shown);
    /// Turns up the hands of those who stayed in.
    void showDown();
    /// Greys, for a moment, what is not among the best five of that seat.
    void highlightHand(int seat);
    void highlightBoard(int seat);

    // The player may pick cards to show after a hand that ends without a showdown.
    void offerShowChoice();
    void endShowChoice();

private:
    void redrawBoard();
    void redrawOwnCards();
    void dealHoleCard(const DeskPlace& place, int round, float delay);
    void dealBoard(int first, int count);
    void notifySetActiveSeat(float delay);
    void showNoticeLayer();

    DeskLayout& m_layout;
    std::array<Homed<CardNode>, 2> m_ownCards;
    std::array<Homed<CardNode>, 5> m_board;
};
