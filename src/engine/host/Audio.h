// Music and sound effects, played by the host.
#pragma once

#include <string>

namespace engine {

/// Paths are full paths; volumes run from 0 to 1.
class Audio {
public:
    /// Names one playing of an effect; 0 when it could not start.
    using EffectId = int;

    /// The host's audio, or a silent one while none is installed.
    static Audio& shared();
    static void install(Audio* audio);

    virtual ~Audio() = default;

    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    virtual EffectId playEffect(const std::string& /*path*/, bool /*loop*/) { return 0; }
    virtual void stopEffect(EffectId /*effect*/) {}
    virtual void stopAllEffects() {}
    /// Holds every effect that plays where it is, until resumeAllEffects().
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}

    /// Stops everything and lets go of the device.
    virtual void shutDown() {}
};

}  // namespace engine
