// Notes what the game would have played. It is the installed audio for as long as it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Audio.h"

/// Files are noted by their name without the folder.
class RecordingAudio : public engine::Audio {
public:
    RecordingAudio() { install(this); }
    ~RecordingAudio() override { install(nullptr); }

    void playMusic(const std::string& path, bool loop) override {
        music = nameOf(path);
        musicLoops = loop;
        musicPaused = false;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    EffectId playEffect(const std::string& path, bool) override {
        effects.push_back(nameOf(path));
        return ++m_lastEffect;
    }
    void stopEffect(EffectId effect) override { stoppedEffects.push_back(effect); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }

    std::string music;  ///< Empty while none plays.
    bool musicLoops = false;
    bool musicPaused = false;
    int musicStarts = 0;
    float musicVolume = 1;
    std::vector<std::string> effects;
    std::vector<EffectId> stoppedEffects;
    float effectsVolume = 1;
    bool effectsPaused = false;

private:
    /// Without a path object, so that noting a short name allocates nothing and a frame's count stays the game's own.
    static std::string nameOf(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

    EffectId m_lastEffect = 0;
};
