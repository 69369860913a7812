// Stands in for the host's audio while it lives, and remembers what was played.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/Audio.h"

class AudioRecorder : public engine::Audio {
public:
    AudioRecorder() { install(this); }
    ~AudioRecorder() override { install(nullptr); }

    void playMusic(const std::string& path, bool) override { music.push_back(nameOf(path)); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    EffectId playEffect(const std::string& path, bool) override {
        effects.push_back(nameOf(path));
        return static_cast<EffectId>(effects.size());
    }

    /// File names without folder and extension.
    std::vector<std::string> music;
    std::vector<std::string> effects;
    float musicVolume = -1;
    float effectsVolume = -1;

private:
    static std::string nameOf(const std::string& path) { return std::filesystem::path(path).stem(); }
};
