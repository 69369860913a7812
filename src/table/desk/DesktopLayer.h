// The poker desk: seats, cards, chips, the croupier and the texts on the felt. It draws what the client state says and
// changes only on events. Its parts do the work; this class tells them of each event.
#pragma once

#include "table/desk/Celebrations.h"
#include "table/desk/Croupier.h"
#include "table/desk/DeskCards.h"
#include "table/desk/DeskChips.h"
#include "table/desk/DeskInfo.h"
#include "table/desk/DeskLayout.h"
#include "table/desk/DeskSeats.h"
#include "table/desk/Settlement.h"
#include "ui/base/Screen.h"

/// A seat is the server's number. A position is a place on the screen, clockwise from 1 at the bottom, where the
/// player sits. The desk reaches the scene around it through routes().table.
class DesktopLayer : public Screen {
public:
    /// For the room that the client state holds. The desk's sprite sheet must be loaded.
    static engine::Ref<DesktopLayer> create() { return engine::make<DesktopLayer>(); }
    /// Null unless a desk exists.
    static DesktopLayer* current() { return s_current; }
    DesktopLayer();

    /// The positions of the room's desk: 2, 5 or 9.
    static int GetMaxPlayers() { return DeskLayout::positionsForRoom(); }
    static int GetMaxSeat() { return GetMaxPlayers(); }
    static int GetMinSeat() { return 1; }

    /// Each gives 0 or null for a number that the desk does not have.
    int getPosForSeat(int seat) const { return m_layout.getPosForSeat(seat); }
    int getSeatAtPos(int position) const { return m_layout.getSeatAtPos(position); }
    PlayerStatusNode* getPlayerStatusNode(int position);
    /// Where the position's face-down cards lie, dealt or not (between hands they rest at their places); none for a
    /// number that the desk does not have.
    std::vector<engine::Rect> faceDownBoxes(int position);
    PlayerData* getPlayerAtPos(int position) const;
    bool isSelfOnTable() const { return m_layout.isSelfOnTable(); }

    /// Redraws cards, bets, pots and the dealer button without any animation.
    void updateDesk();
    const DeskCards& cards() const { return m_cards; }
    void startIncBlind(int seconds) { m_info.startIncBlind(seconds); }
    void playInteract(const Proto::stDesktopEffect& prop);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void step(float seconds);

    void onSeatEvent(Event id, const EventData& data);
    void onHandEvent(Event id, const EventData& data);
    void onExtraEvent(Event id, const EventData& data);
    void initAllPlayersInfo();
    void playerSitDown(int seat);
    void sweepBets();
    void refreshBackground();
    void refreshWaitingLine();
    void restoreGame();
    void resetGame();

    static inline engine::Weak<DesktopLayer> s_current;

    DeskLayout m_layout{*this};
    DeskSeats m_seats{m_layout};
    DeskCards m_cards{m_layout};
    DeskChips m_chips{m_layout};
    DeskInfo m_info;
    Croupier m_croupier{m_layout};
    Celebrations m_celebrations{*this};
    Settlement m_settlement{m_layout, m_cards, m_chips, m_celebrations};
    engine::Ref<engine::Sprite> m_backSprite;
    engine::Ref<engine::Sprite> m_matchBack;
    engine::Ref<engine::Sprite> m_loveTable;
};
