// The scene on the way to a table and back: it fills a bar, waits for the room server's answer and moves on.
// Callers change to it first and then set its mode through s_pLoadingLayer.
#pragma once

#include "engine/nodes/Progress.h"
#include "engine/scene/Scene.h"
#include "ui/base/Screen.h"

/// Where the player came from, and so where leaving the table leads.
enum class JoinGameType { MainMenu = 0, MainHall = 1, TournamentHall = 2, CityHall = 3 };

class LoadingLayer : public Screen {
public:
    static inline engine::Weak<LoadingLayer> s_pLoadingLayer;
    static inline JoinGameType s_eJoinGameType = JoinGameType::MainMenu;

    static engine::Ref<engine::Scene> scene();
    /// Changes to the loading scene and returns its layer.
    static LoadingLayer* open();
    /// Whether a loading scene exists that is on its way to a table.
    static bool isJoining();

    LoadingLayer();
    ~LoadingLayer() override;

    /// Each gives the server eight seconds to answer. A duration of 0 is that of the mode.
    void SetJoinRoom(float duration);
    void SetQuitRoom(float duration);
    void SetJoinMatch();

    void backKeyPressed() override;

    /// The server has answered, or has had its time.
    bool m_bReady = false;
    /// Seconds to stay after the bar is full.
    float m_fExtraWait = 0;

private:
    enum class Mode { Join, Leave, Match };

    void bind(LayoutBindings& layout) override;
    void entered() override;

    /// A join holds the desk's sheet, which it loads, until it becomes something else or the scene goes.
    void setMode(Mode mode);
    void onScheduQuitRoom();
    void delayCheckQuitRoom();
    float barDuration() const;
    void step(float seconds);
    void refrenshSliderChipBtnPos(float fraction);
    void moveOn() const;

    engine::Ref<engine::Progress> m_pProgressBar;
    engine::Ref<engine::Node> m_pSliderButton;
    Mode m_nLoadingMode = Mode::Join;
    float m_fDuration = 0;
    float m_fBarTime = 0;
    float m_fExtraTime = 0;
};
