// The chips on the desk: bets fly from the seats to their spots, from there into the pots, and on to the winners.
#pragma once

#include "table/desk/DeskLayout.h"

class DeskChips {
public:
    explicit DeskChips(DeskLayout& layout) : m_layout(layout) {}
    void bind(LayoutBindings& layout);

    // Without animation.
    void redraw();
    void clear();
    void updateAllPools();

    /// Flies the bets that have not been shown yet.
    void playSetChipAnimation();
    /// Ends the betting round at once. Its bets go into the pots after `delay`, or as soon as the next one is made.
    void sweep(float delay);
    void payShare(std::size_t pot, DeskPlace& winner, Chips share);

private:
    void playAddChipAnimation(DeskPlace& place, Chips amount);
    void setChipLabel(DeskPlace& place, Chips amount);
    void playTurnOverAnimation();
    engine::Point sweepTarget() const;

    DeskLayout& m_layout;
    std::array<ChipPile, Proto::kMaxSeats> m_pots;
};
