// One card of the tournament hall's list: a sit-and-go or a multi-table tournament with its picture, fees or costs,
// prizes and player count, and for a multi-table one its start and the player's state. It keeps its count up to
// date from the hall's poll, and a tap opens the sign-up dialog.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "proto/Tournament.h"
#include "state/tournament/MatchDefinitions.h"
#include "ui/base/Screen.h"

class GameSystemItem : public Screen {
public:
    /// Takes the layout of the hall's open tab.
    static engine::Ref<GameSystemItem> create() { return engine::make<GameSystemItem>(); }

    GameSystemItem();

    void setProperty(const Game_Mtt_Data& mtt);
    void setProperty(const Game_Sng_Data& sng);
    void onClick();
    /// Its start time and count, from a poll's answer.
    void showMttCounts(const Proto::ListView<Proto::stMttCounts>& counts);

    const Game_Mtt_Data& mtt() const { return m_mtt; }
    const Game_Sng_Data& sng() const { return m_sng; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void showSngQueues(const Proto::ListView<Proto::stSngQueues>& queues);
    bool isMtt() const { return m_mtt.nId != -1; }

    engine::Ref<engine::Label> m_gameName, m_needNum, m_needNum2, m_signUpCast, m_championReward, m_runnerUpReward,
        m_count, m_setLabel, m_gameMonth, m_gameTime;
    engine::Ref<engine::Sprite> m_picture, m_loading;
    engine::Ref<engine::Button> m_signUp, m_hasSinged, m_joinMatch;
    Game_Sng_Data m_sng;
    Game_Mtt_Data m_mtt;
};
