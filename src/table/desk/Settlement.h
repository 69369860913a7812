// The end of a hand on the desk: the hands turn up, the winner is cheered, and the pots go out one by one.
#pragma once

#include "table/desk/Celebrations.h"
#include "table/desk/DeskCards.h"
#include "table/desk/DeskChips.h"

class Settlement {
public:
    Settlement(DeskLayout& layout, DeskCards& cards, DeskChips& chips, Celebrations& celebrations)
        : m_layout(layout), m_cards(cards), m_chips(chips), m_celebrations(celebrations) {}

    /// Starts once the last community card has landed. `finished` is to clear the table.
    void playSettlement(std::function<void()> finished);
    void cancel();

private:
    void playSettlementAnimation(const std::function<void()>& finished);
    void scheduleCheers();
    void playWinChipsAnimation();

    DeskLayout& m_layout;
    DeskCards& m_cards;
    DeskChips& m_chips;
    Celebrations& m_celebrations;
};
