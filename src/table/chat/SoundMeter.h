// The process's recorder of voice messages. It drives the microphone on the Java side, holds the game's music and
// effects while it records, counts the time, and sends the finished recording to the voice server.
#pragma once

#include "engine/core/Timers.h"
#include "table/chat/SoundInfo.h"

class SoundMeter {
public:
    /// A recording longer than this is cut to it.
    static constexpr float kLongestSeconds = 10;

    static SoundMeter* getInstance();

    /// The music and effects pause only if the microphone did start.
    void start(const std::string& path);
    bool isStart() const;
    /// Whole seconds while it records, else 0.
    int getCurrentTime() const;
    /// Null when it was not recording. Whatever start() paused plays again.
    engine::Ref<SOUNDINFO> stop();
    void interrupt() { stop(); }
    /// Sends the last finished recording to the voice server.
    void upLoad();
    const engine::Ref<SOUNDINFO>& lastRecording() const { return m_last; }

private:
    SoundMeter();
    void resumeSound();

    engine::Timers m_timers;
    float m_seconds = 0;
    std::string m_path;
    engine::Ref<SOUNDINFO> m_last;
    bool m_pausedSound = false;
};
