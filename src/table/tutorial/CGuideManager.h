// The new player's tutorial: two scripted deals on the real table, with no server behind it. The script hands made-up
// room messages to the game's own handlers, so the desk and the seats play them as they would a real hand. It hears no
// events itself: the overlay turns the player's presses into its next and back.
#pragma once

#include <cstdint>

#include "engine/core/Timers.h"
#include "proto/Message.h"

class CGuideManager {
public:
    static CGuideManager* shareGuideManager();

    /// Nothing while it runs or when the channel has no tutorial. Loads the desk's sheet and opens the table.
    void onGuideStart();
    /// The overlay's "next" and "back": taken only while the script waits for the player.
    void onNextStep();
    void onPrevStep();
    bool IsCanOperator() const { return m_step == 0; }

    /// Leaves for the main menu and marks the tutorial completed, or left when it had been finished before.
    void onGuideEnd();
    /// Leaves for the main menu without a mark.
    void onFakeGuideEnd();
    /// Forgets everything; for a logout.
    void clearGuiData();

    /// Feeds the table that the tutorial plays at, and lays the overlay over it.
    void InitTableInfo();

    bool isRunning() const { return m_running; }
    /// The state of the script, from 0.
    int state() const { return m_state; }
    /// 0 while the script waits for the player; 1 to 3 while a timed sequence inside the state runs.
    int step() const { return m_step; }
    /// Set after a step of a state, cleared by the next state; the overlay adds it to the state to pick its text.
    bool stepFlag() const { return m_stepFlag; }

private:
    CGuideManager() = default;

    void Init();
    void update(float seconds);
    float getStateStepRunTime() const;
    void onNextSpeak();
    void onPrevSpeak();
    void onNextState();
    void onNextStateStep();
    /// One state of the script at a press of the player.
    void onPlayerStep();
    /// One step of the state after its wait.
    void onTimedStep();

    void InitRoomInfo();
    void onGameStart(bool withBlinds);
    void onGameFlop();
    void onGameTurn();
    void onGameRiver();
    void onNextAction(int seat, Proto::Chips highestBet);
    void onUserCheck(int seat);
    void onUserFold(int seat);
    void onUserFollow(int seat);
    void onUserAllIn(int seat);
    void onUserAddScore(int seat, Proto::Chips amount);
    void onNotifyChipPools(Proto::Chips amount);
    void onOpenCard();
    /// Greys, or brings back, the two cards outside the best five of the first deal.
    void setCardHighLight(bool grey);
    void resetHand();
    void refrenshDesktop();

    engine::Timers m_timers;
    bool m_running = false;
    int m_state = 0;
    int m_step = 0;
    float m_stepTimer = 0;
    bool m_stepFlag = false;
};
