/*
 * Plays one piece of music and up to 24 effects at a time through the mixer. The first playMusic()
 * or playEffect() opens the device; the other calls do nothing to the mixer until then, though
 * volumes are remembered and applied on opening. After a failed opening or shutDown() the device
 * counts as unavailable and is not tried again. Each channel shares ownership of its sound, so a
 * sound outlives its playing.
 */
#include "desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kEndlessly = -1;

int toMixerVolume(float volume) {
    // Half volume gives 64 of 128, and 1.7 gives 128. The clamp also keeps out negative values,
    // which the mixer takes as a question and not as a setting.
    return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

template <class T>
T* orWarn(T* loaded, const std::string& path) {
    // The null is passed on, so callers must check the stream or chunk before they play it.
    if (!loaded) engine::log::warning("cannot play {}: {}", path, Mix_GetError());
    return loaded;
}

}  // namespace

struct MixerAudio::Music {
    explicit Music(const std::string& path) : stream(orWarn(Mix_LoadMUS(path.c_str()), path)) {}
    ~Music() { Mix_FreeMusic(stream); }

    Mix_Music* stream;
};

struct MixerAudio::Sound {
    explicit Sound(const std::string& path) : chunk(orWarn(Mix_LoadWAV(path.c_str()), path)) {}
    ~Sound() { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk;
};

MixerAudio::MixerAudio() {
    install(this);
}

MixerAudio::~MixerAudio() {
    MixerAudio::shutDown();
    install(nullptr);
}

bool MixerAudio::openDevice() {
    if (m_device != Device::NotYetOpened) return isOpen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        engine::log::warning("playing without sound: {}", SDL_GetError());
        m_device = Device::Unavailable;
        return false;
    }
    m_device = Device::Open;
    // As many as m_channels has entries, so a channel number from the mixer is a valid index
    // there. The effects volume below reaches only allocated channels and has to follow this.
    Mix_AllocateChannels(m_channels.size());
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    return true;
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (!openDevice()) return;
    stopMusic();
    m_music = std::make_unique<Music>(path);
    // For music the number counts the plays, so 1 is once; for an effect it counts the repeats, so
    // 0 is once.
    if (m_music->stream) Mix_PlayMusic(m_music->stream, loop ? kEndlessly : 1);
}

void MixerAudio::stopMusic() {
    // Halted before the stream it plays is freed.
    if (isOpen()) Mix_HaltMusic();
    m_music.reset();
}

void MixerAudio::pauseMusic() {
    if (isOpen()) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (isOpen()) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    m_musicVolume = volume;
    if (isOpen()) Mix_VolumeMusic(toMixerVolume(volume));
}

std::shared_ptr<MixerAudio::Sound> MixerAudio::loadSound(const std::string& path) {
    // Recordings in the data folder come and go, so only the bundle's sounds are kept.
    if (path.starts_with(engine::Files::writableFolder())) return std::make_shared<Sound>(path);
    std::shared_ptr<Sound>& sound = m_sounds[path];
    // A sound that failed to load is kept as well, with its null chunk, so its warning comes once.
    if (!sound) sound = std::make_shared<Sound>(path);
    return sound;
}

MixerAudio::EffectId MixerAudio::playEffect(const std::string& path, bool loop) {
    if (!openDevice()) return 0;
    const std::shared_ptr<Sound> sound = loadSound(path);
    const int channel = sound->chunk ? Mix_PlayChannel(kAnyChannel, sound->chunk, loop ? kEndlessly : 0) : -1;
    // Reached when the file did not load or all channels are busy; 0 stands for no effect.
    if (channel < 0) return 0;
    // Replaces the finished sound that the channel still held.
    m_channels[channel] = {++m_lastEffect, sound};
    return m_lastEffect;
}

void MixerAudio::stopEffect(EffectId effect) {
    const auto channel = std::ranges::find(m_channels, effect, &Channel::effect);
    // Unused channels carry the effect 0, so the search would find one of them for 0. An effect
    // whose channel has been reused is not found, and the newer sound plays on.
    if (effect != 0 && channel != m_channels.end()) Mix_HaltChannel(channel - m_channels.begin());
}

void MixerAudio::stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(kAnyChannel);
}

void MixerAudio::pauseAllEffects() {
    if (isOpen()) Mix_Pause(kAnyChannel);
}

void MixerAudio::resumeAllEffects() {
    if (isOpen()) Mix_Resume(kAnyChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    if (isOpen()) Mix_Volume(kAnyChannel, toMixerVolume(volume));
}

void MixerAudio::shutDown() {
    stopMusic();
    stopAllEffects();
    // The chunks are let go after everything is halted and before the mixer closes.
    m_channels = {};
    m_sounds.clear();
    // The destructor calls this again, and the second time it ends here.
    if (std::exchange(m_device, Device::Unavailable) != Device::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
