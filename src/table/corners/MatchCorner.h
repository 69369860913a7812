// The tournament's part of the table: the player's standing in the rank badge, which opens the standings window,
// the sit-and-go's waiting strip, the notice of a move to another table, and the dialogs at the end of the match.
#pragma once

#include "engine/nodes/Label.h"
#include "table/GamePlayMode.h"
#include "ui/base/Screen.h"

class MatchCorner : public Screen {
public:
    /// Its dialogs open on `table`.
    MatchCorner(engine::Node& table, GamePlayMode mode);

    /// The multi-table tournament's add-on, once a hand, within the match's bounds.
    static void onAddBuy();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void updateMatchRank();
    void refreshMatchNums();
    void showStandings();
    void onMatchRank();
    void openRankDialog(int place);
    void showReseating();
    void removeReseating();

    engine::Node& m_table;
    GamePlayMode m_mode;
    engine::Ref<engine::Node> m_matchRankSprite;
    engine::Ref<engine::Label> m_matchRankNum;
    engine::Ref<engine::Node> m_gamTipBack;
    engine::Ref<engine::Label> m_gameTip;
    engine::Weak<engine::Node> m_reseating;
    bool m_started = false;
    int m_playerTotal = 0;
};
