// The start notice: when the player's table in a multi-table tournament is ready, a panel slides in over his cash
// table with the tournament's start text and a button that takes him from there to the tournament table. It shows
// only at a cash table: at a tournament table the room server ignores the leave that entering sends.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"
#include "proto/Tournament.h"
#include "ui/base/Screen.h"

class GameSystemMttStartNotice : public Screen {
public:
    /// The one that exists, if any.
    static inline engine::Weak<GameSystemMttStartNotice> INTANCE;

    /// Replaces the notice there is, over the table layer of a cash table; elsewhere nothing shows.
    static void show(const Proto::stNotiEnterMTTRoomS& notice);

    GameSystemMttStartNotice();

    void start(const Proto::stNotiEnterMTTRoomS& notice);
    /// Leaves the cash table, once however often it is pressed; the table of the match is entered once the room server
    /// has let him go.
    void onEnter();
    void onClose();
    bool isEntering() const { return m_entering; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void enterMatch();

    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Label> m_tipText;
    engine::Ref<engine::Label> m_startText;
    engine::Ref<engine::Node> m_holder;
    engine::Ref<engine::ScrollView> m_scroll;
    std::uint32_t m_matchId = 0;
    bool m_entering = false;
};
