// The engine's sound and soft keyboard, served by static methods of the app's GameDevices class.
#pragma once

#include <cmath>

#include "engine/host/Audio.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/Keyboard.h"

class JavaDevices : public engine::Audio, public engine::Keyboard::Device {
public:
    void playMusic(const std::string& path, bool loop) override { kJava.call("playMusic", path, loop); }
    void stopMusic() override { kJava.call("stopMusic"); }
    void pauseMusic() override { kJava.call("pauseMusic"); }
    void resumeMusic() override { kJava.call("resumeMusic"); }
    void setMusicVolume(float volume) override { kJava.call("setMusicVolume", percent(volume)); }

    EffectId playEffect(const std::string& path, bool loop) override {
        return kJava.ask<int>("playEffect", path, loop).value_or(0);
    }
    void stopEffect(EffectId effect) override { kJava.call("stopEffect", effect); }
    void stopAllEffects() override { kJava.call("stopAllEffects"); }
    void setEffectsVolume(float volume) override { kJava.call("setEffectsVolume", percent(volume)); }
    void shutDown() override { kJava.call("releaseAudio"); }

    void open() override { kJava.call("openKeyboard"); }
    void close() override { kJava.call("closeKeyboard"); }

private:
    static constexpr engine::JavaTarget kJava{"com/veziv/engine/GameDevices"};

    static int percent(float volume) { return static_cast<int>(std::lround(volume * 100)); }
};
