// The engine's sound and soft keyboard, served by static methods of the app's GameDevices class.
#pragma once

#include <cmath>

#include "common/device/JavaClasses.h"
#include "engine/host/Audio.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/Keyboard.h"

class JavaDevices : public engine::Audio, public engine::Keyboard::Device {
public:
    void playMusic(const std::string& path, bool loop) override { Java::kDevices.call("playMusic", path, loop); }
    void stopMusic() override { Java::kDevices.call("stopMusic"); }
    void pauseMusic() override { Java::kDevices.call("pauseMusic"); }
    void resumeMusic() override { Java::kDevices.call("resumeMusic"); }
    void setMusicVolume(float volume) override { Java::kDevices.call("setMusicVolume", percent(volume)); }

    EffectId playEffect(const std::string& path, bool loop) override {
        return Java::kDevices.ask<int>("playEffect", path, loop).value_or(0);
    }
    void stopEffect(EffectId effect) override { Java::kDevices.call("stopEffect", effect); }
    void stopAllEffects() override { Java::kDevices.call("stopAllEffects"); }
    void pauseAllEffects() override { Java::kDevices.call("pauseAllEffects"); }
    void resumeAllEffects() override { Java::kDevices.call("resumeAllEffects"); }
    void setEffectsVolume(float volume) override { Java::kDevices.call("setEffectsVolume", percent(volume)); }
    void shutDown() override { Java::kDevices.call("releaseAudio"); }

    void open() override { Java::kDevices.call("openKeyboard"); }
    void close() override { Java::kDevices.call("closeKeyboard"); }

private:
    static int percent(float volume) { return static_cast<int>(std::lround(volume * 100)); }
};
