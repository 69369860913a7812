// Keeps the seat nodes bound to the right seats, turns the table when the player sits, and passes the turn ring and
// the dealer button around.
#pragma once

#include "table/desk/DeskLayout.h"

class DeskSeats {
public:
    explicit DeskSeats(DeskLayout& layout) : m_layout(layout) {}

    void initPlayerInfo(int seat, bool animate);
    void playerStandUp(int seat);
    /// Hides the seats that the room does not have.
    void HideOtherSeat();
    /// Walks the nodes round the table by that many places, and then binds them anew.
    void resetAllPlayersPosition(int shift);
    /// At a table of nine the own seat steps aside while the own cards lie next to it.
    void makeRoomForOwnCards(bool cardsShow);

    void playActiveTimerAnimation();
    void playSetDealerAnimation();
    void placeDealerButton();

private:
    void refreshEmptySeats();
    void resetPlayerInfo(const DeskPlace& place);

    DeskLayout& m_layout;
    bool m_bMainSeatMoving = false;
};
