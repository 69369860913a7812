// Carries the callbacks of the Java side from its threads to the game thread, in the order of their arrival.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Timers.h"
#include "platform/bridge/CallData.h"

class CCallBackData {
public:
    /// Any thread, also before the launch.
    static CCallBackData* shareCallBackData();
    void PushCallBackData(stCallDataBase record);

    /// Game thread. From now on every frame runs what has been pushed before it.
    void start();
    void RunCallBackDatas();

private:
    static void SwitchCallBackDatas(const stCallDataBase& record);

    std::mutex m_mutex;
    std::vector<stCallDataBase> m_pending;
    engine::Timers m_timers;
};
