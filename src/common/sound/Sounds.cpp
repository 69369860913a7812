/*
 * Looks a sound id up in CSoundConfig and hands the path to the engine's audio. Effects pass the
 * throttle of SoundManager, but music does not.
 */
#include "common/sound/Sounds.h"

#include "common/Routes.h"
#include "common/config/SaveDataManger.h"
#include "common/device/Application.h"
#include "common/sound/CSoundConfig.h"
#include "common/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/host/Audio.h"

namespace Utilities {

int playSound(const std::string& file) {
    // An empty path leaves before the throttle, so a missing sound does not use up one of the
    // window's effects.
    if (!s_bApplicationActive || file.empty()) return 0;
    SoundManager* throttle = SoundManager::getInstance();
    if (!throttle->isCanPlay()) {
        engine::log::debug("can not play effect!");
        return 0;
    }
    throttle->addPlaySound();
    return engine::Audio::shared().playEffect(file, false);
}

void PlayCommonSound(enumCommonSound id) {
    playSound(CSoundConfig::sharedSoundConfig()->GetCommonSound(id));
}

void PlayCloseBtnClickSound() {
    PlayCommonSound(enumCommonSound::CloseButton);
}

void PlayTrackWhellSound() {
    PlayCommonSound(enumCommonSound::SliderMoved);
}

void PlayBackGroundSound(enumBackGroundSound id, bool loop) {
    const std::string& file = CSoundConfig::sharedSoundConfig()->GetBackGroundSound(id);
    // Without a file the call is skipped, so music that already plays goes on.
    if (!file.empty()) engine::Audio::shared().playMusic(file, loop);
}

void PlayShake() {
    if (SaveDataManger::sharedSaveDataManger()->isShake()) routes().platform.shake();
}

}  // namespace Utilities
