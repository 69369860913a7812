/*
 * Turns a chat line into the text to show; phrases 1 to 15 are looked up by the speaker's sex and
 * spoken, and other lines pass through unchanged.
 */
#include "table/shared/ChatVoice.h"

#include "common/sound/CSoundConfig.h"

std::string ChatVoice::say(const ChatLine& line, int sex) {
    constexpr int kLastPhrase = 15;
    if (line->phrase < 1 || line->phrase > kLastPhrase) return std::string(line.text());

    const ShortcutChatItemInfo& phrase = CSoundConfig::sharedSoundConfig()->GetShortcutChatItem(line->phrase, sex);
    if (!phrase.sound.empty()) {
        engine::Audio& audio = engine::Audio::shared();
        // 0 until a first phrase has been played.
        if (m_soundId != 0) audio.stopEffect(m_soundId);
        m_soundId = audio.playEffect(phrase.path, false);
    }
    return phrase.string;
}
