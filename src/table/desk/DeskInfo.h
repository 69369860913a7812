// The texts on the desk: the room with its blinds and rules, the waiting line or the name of the own hand, the time to
// the next blind rise, and the number of watchers.
#pragma once

#include "engine/core/Timers.h"
#include "engine/nodes/Label.h"
#include "proto/Tournament.h"
#include "ui/base/QxLayoutReader.h"

class DeskInfo {
public:
    void bind(LayoutBindings& layout);

    void refrenshShowRoomInfoText();
    void markFinalTable() { m_bFinalTable = true; }
    /// Also works out which cards make the own hand.
    void refrenshShowWaitText();
    void onPlayModeChanged();
    void showWatchers(int count);

    /// Only in a tournament.
    void startIncBlind(int seconds);
    void stopIncBlind() { m_timers.cancelAll(); }
    void onBlindsRaised(const Proto::stBlindsRaised& rise);

private:
    void addBadges();
    void arrangePlate();
    /// An empty text hides the line.
    void showWaitText(std::string_view text);
    void showPokerType();
    void incBlindTimer();

    engine::Ref<engine::Node> m_infosprite;
    engine::Ref<engine::Node> m_infoscalesprite;
    engine::Ref<engine::Label> m_roomInfo;
    std::vector<engine::Ref<engine::Node>> m_badges;
    engine::Ref<engine::Node> m_waitNext;
    engine::Ref<engine::Label> m_waitNextLable;
    engine::Ref<engine::Label> m_pWatchLabel;
    engine::Ref<engine::Label> m_pBlindLabel;
    int m_nBlindSeconds = 0;
    bool m_bFinalTable = false;
    engine::Timers m_timers;
};
