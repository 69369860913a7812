/*
 * Takes a recording from start through stop to upLoad. Whether the microphone runs is asked of the
 * Java side each time rather than remembered here; kept here are the path, the seconds, the last
 * recording and whether the game's sound was paused.
 */
#include "table/chat/SoundMeter.h"

#include <mbedtls/base64.h>

#include "common/config/ServerUrls.h"
#include "common/device/JavaClasses.h"
#include "common/text/CUrlEncode.h"
#include "engine/core/Log.h"
#include "engine/host/Audio.h"
#include "engine/io/Files.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

SoundMeter* SoundMeter::getInstance() {
    static auto* instance = new SoundMeter;
    return instance;
}

SoundMeter::SoundMeter() {
    // Counts on even when nothing records; start sets it back to 0, and getCurrentTime reads it
    // only during a recording.
    m_timers.everyFrame("count", [this](float seconds) { m_seconds += seconds; });
}

void SoundMeter::start(const std::string& path) {
    Java::kRecorder.call("start", path);
    m_path = path;
    m_seconds = 0;
    if (!isStart()) return engine::log::warning("the microphone did not start");
    engine::log::info("pauseBackgroundMusic soundMeter stop");
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseAllEffects();
    m_pausedSound = true;
}

bool SoundMeter::isStart() const {
    // No answer from the Java side counts as not recording.
    return Java::kRecorder.ask<bool>("isStart").value_or(false);
}

int SoundMeter::getCurrentTime() const {
    return isStart() ? static_cast<int>(m_seconds) : 0;
}

void SoundMeter::resumeSound() {
    // Clears the flag as it reads it, so a second call does not resume sound that something else
    // has paused since.
    if (!std::exchange(m_pausedSound, false)) return;
    engine::Audio::shared().resumeMusic();
    engine::Audio::shared().resumeAllEffects();
}

engine::Ref<SOUNDINFO> SoundMeter::stop() {
    if (!isStart()) {
        // The recorder may have ended by itself after start paused the sound.
        resumeSound();
        return nullptr;
    }
    auto recording = engine::make<SOUNDINFO>();
    // Read before the recorder is told to stop, since getCurrentTime gives 0 afterwards. 7.8
    // seconds are kept as 7, and 12.3 as 10.
    recording->fDuration = std::min(static_cast<float>(getCurrentTime()), kLongestSeconds);
    recording->strFileName = m_path;
    m_last = recording;
    Java::kRecorder.call("stop");
    resumeSound();
    return recording;
}

void SoundMeter::upLoad() {
    if (!m_last) return engine::log::warning("SoundMeter::upLoad");
    engine::log::info("fileName:{}", m_last->strFileName);
    const auto file = engine::Files::read(m_last->strFileName);
    if (!file || file->empty()) return MyToast::sendeToast("录音语音失败！");
    engine::log::info("encode length :{}", file->size());
    // Base64 turns 3 bytes into 4 characters and the encoder adds a closing zero, so twice the
    // size plus 4 is enough: 300 bytes need 401 and get 604. The resize below cuts the rest off.
    std::string text(2 * file->size() + 4, '\0');
    std::size_t length = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length,
                          reinterpret_cast<const unsigned char*>(file->data()), file->size());
    text.resize(length);
    engine::log::info("encode length after:{}", length);
    // The server takes the id as the signed number it is on the wire.
    const auto charId = static_cast<std::int32_t>(clientState().role().charID);
    const std::string body = fmt::format("radio={}&charid={}", CUrlEncode::FileEncode(text), charId);
    CHttpHandle::shareHttpHandle()->sendPostData(getVoiceUrl() + "radio_server.php", HttpTag::kVoiceUpload, body);
}
