// Plays the game's sound through SDL2_mixer. It is the installed audio for as long as it lives.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/host/Audio.h"

/// The device is opened for the first sound; without one the game is silent.
class MixerAudio : public engine::Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    EffectId playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectId effect) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void shutDown() override;

private:
    enum class Device { NotYetOpened, Open, Unavailable };
    struct Music;
    struct Sound;

    struct Channel {
        EffectId effect = 0;
        std::shared_ptr<Sound> sound;
    };

    bool openDevice();
    bool isOpen() const { return m_device == Device::Open; }
    std::shared_ptr<Sound> loadSound(const std::string& path);

    Device m_device = Device::NotYetOpened;
    std::unique_ptr<Music> m_music;
    std::map<std::string, std::shared_ptr<Sound>> m_sounds;
    std::array<Channel, 24> m_channels;
    EffectId m_lastEffect = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};
