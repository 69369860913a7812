#include "common/config/SaveDataManger.h"

#include <json/json.h>

#include "common/Routes.h"
#include "common/device/System.h"
#include "engine/core/Log.h"
#include "engine/host/Audio.h"
#include "engine/io/JsonValue.h"
#include "engine/io/KeyValueStore.h"

using engine::Audio;
using engine::JsonValue;
using engine::KeyValueStore;

namespace {

constexpr std::string_view kMusicVolumeKey = "gamesound_volume";
constexpr std::string_view kEffectsVolumeKey = "sound_volume";
constexpr std::string_view kShakeKey = "shake";
constexpr std::string_view kPeopleSoundKey = "personSound";
constexpr std::string_view kLanguageKey = "soundLanguage";

constexpr int kFullVolume = 100;
constexpr float kMusicShare = 0.7f;  // Leaves room for effects and voices.
constexpr std::size_t kShownEntries = 20;

float gain(int volume) {
    return static_cast<float>(std::clamp(volume, 0, kFullVolume)) / kFullVolume;
}

void storeInteger(std::string_view key, int value) {
    KeyValueStore::shared().setInteger(key, value);
    KeyValueStore::shared().flush();
}

void storeBoolean(std::string_view key, bool value) {
    KeyValueStore::shared().setBoolean(key, value);
    KeyValueStore::shared().flush();
}

/// A list of the player's, kept as the one member of a JSON object, oldest entry first.
struct History {
    std::string_view keyPrefix;
    const char* member;

    std::string key() const { return fmt::format("{}{}", keyPrefix, routes().state.ownCharId()); }

    /// Nothing when the stored text is damaged.
    std::optional<JsonValue> read() const {
        const std::string text = KeyValueStore::shared().text(key());
        if (text.empty()) return JsonValue::parse("[]");
        const auto root = JsonValue::parse(text);
        if (!root) engine::log::warning("Json::Reader Parse error!");
        return root && (*root)[member].isArray() ? std::optional((*root)[member]) : std::nullopt;
    }

    void write(Json::Value entries) const {
        Json::Value root;
        root[member] = std::move(entries);
        KeyValueStore::shared().setText(key(), engine::toJsonText(root));
        KeyValueStore::shared().flush();
    }
};

constexpr History kSystemMessages{"systemMsg_", "system"};
constexpr History kChatLines{"HistoryChatRecord_", "chats"};

std::vector<JsonValue> newestFirst(const std::optional<JsonValue>& list) {
    std::vector<JsonValue> entries = list.value_or(JsonValue()).items();
    std::ranges::reverse(entries);
    entries.resize(std::min(entries.size(), kShownEntries));
    return entries;
}

Json::Value systemEntry(std::string_view text, std::int64_t time) {
    Json::Value entry;
    entry["msg"] = std::string(text);
    entry["time"] = static_cast<Json::UInt>(time);
    return entry;
}

}  // namespace

SaveDataManger* SaveDataManger::sharedSaveDataManger() {
    static auto* instance = new SaveDataManger;
    return instance;
}

void SaveDataManger::loadInformation() {
    const KeyValueStore& store = KeyValueStore::shared();
    m_musicVolume = store.integer(kMusicVolumeKey, m_musicVolume);
    m_effectsVolume = store.integer(kEffectsVolumeKey, m_effectsVolume);
    m_shake = store.boolean(kShakeKey, m_shake);
    m_peopleSound = store.boolean(kPeopleSoundKey, m_peopleSound);
    m_soundLanguage = store.integer(kLanguageKey, m_soundLanguage);
    setCommonBackGroundSoundVolume();
    Audio::shared().setEffectsVolume(gain(m_effectsVolume));
}

void SaveDataManger::setCommonBackGroundSoundVolume() const {
    Audio::shared().setMusicVolume(gain(m_musicVolume) * kMusicShare);
}

void SaveDataManger::setSplashBackGroundSoundVolume() const {
    Audio::shared().setMusicVolume(gain(m_musicVolume));
}

void SaveDataManger::saveGameSoundVolume(int volume) {
    m_musicVolume = volume;
    storeInteger(kMusicVolumeKey, volume);
    setCommonBackGroundSoundVolume();
}

void SaveDataManger::saveSoundVolume(int volume) {
    m_effectsVolume = volume;
    storeInteger(kEffectsVolumeKey, volume);
    Audio::shared().setEffectsVolume(gain(volume));
}

void SaveDataManger::saveShake(bool on) {
    m_shake = on;
    storeBoolean(kShakeKey, on);
}

void SaveDataManger::savePeopleSoundOpen(bool on) {
    m_peopleSound = on;
    storeBoolean(kPeopleSoundKey, on);
}

void SaveDataManger::saveSoundLanguage(int language) {
    m_soundLanguage = language;
    storeInteger(kLanguageKey, language);
}

void SaveDataManger::saveSystemMsg(std::string_view text) {
    const auto stored = kSystemMessages.read();
    if (!stored) return;
    Json::Value entries;
    for (const JsonValue& entry : stored->items())
        entries.append(systemEntry(entry["msg"].text(), entry["time"].integer()));
    entries.append(systemEntry(text, System::getCurrTime()));
    kSystemMessages.write(std::move(entries));
}

std::vector<stSystemMsg> SaveDataManger::getSystemMsg() const {
    std::vector<stSystemMsg> messages;
    for (const JsonValue& entry : newestFirst(kSystemMessages.read())) {
        messages.push_back({entry["msg"].text(), static_cast<std::uint32_t>(entry["time"].integer())});
    }
    return messages;
}

void SaveDataManger::saveChatRecord(std::string_view text) {
    const auto stored = kChatLines.read();
    if (!stored) return;
    const std::vector<JsonValue> kept = newestFirst(stored);
    Json::Value entries;
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry) {
        if (const std::string line = entry->text(); !line.empty() && line != text) entries.append(line);
    }
    entries.append(std::string(text));
    kChatLines.write(std::move(entries));
    ++m_chatRecordChanges;
}

std::vector<std::string> SaveDataManger::getChatRecord() const {
    std::vector<std::string> lines;
    for (const JsonValue& entry : newestFirst(kChatLines.read())) lines.push_back(entry.text());
    return lines;
}
