/*
 * Reads the sound table on first use into maps from id to files, and then answers lookups from
 * memory. The getters return references into these tables, so a reload leaves earlier results
 * dangling. Music, common sounds and voices go through pick, while the quick-chat phrases are
 * lists kept apart by sex.
 */
#include "common/sound/CSoundConfig.h"

#include "common/config/SaveDataManger.h"
#include "common/device/System.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/XmlElement.h"

using engine::XmlElement;

namespace {

constexpr int kMale = 0;
constexpr int kUnknownSex = 2;

// Must outlive the calls, since the getters return it by reference.
const std::string kNone;

}  // namespace

template <class Id>
const std::string& CSoundConfig::pick(const Alternatives& alternatives, Id id) {
    const auto found = alternatives.find(static_cast<int>(id));
    if (found == alternatives.end() || found->second.empty()) return kNone;
    // With three files and a clock value of 7, 7 % 3 = 1 picks the second. The empty check has to
    // come first, as a remainder by 0 is undefined.
    const File& file = found->second[static_cast<std::size_t>(System::getCurrTime()) % found->second.size()];
    if (file.path.empty()) engine::log::error("the sound {} is missing", file.name);
    return file.path;
}

CSoundConfig* CSoundConfig::sharedSoundConfig() {
    static auto* instance = [] {
        auto* config = new CSoundConfig;
        config->LoadSoundConfigData();
        return config;
    }();
    return instance;
}

namespace {

/// Each file is looked up as it is read: a path made as a sound plays would be made in a frame of play, and one of
/// several files for a sound is chosen at random.
template <class Alternatives>
void readItems(const XmlElement& parent, Alternatives& alternatives) {
    // The template deduces the map type, which is private to CSoundConfig. "a;b" gives its id two
    // files, and a repeated id adds to the earlier ones.
    for (const XmlElement& item : parent.children("Item")) {
        for (std::string& name : StringTool::split(item.text("sound"), ";")) {
            std::string path = engine::Files::fullPath(name);
            alternatives[item.number("Type")].push_back({std::move(name), std::move(path)});
        }
    }
}

}  // namespace

void CSoundConfig::LoadSoundConfigData(std::string_view file) {
    *this = {};
    const XmlElement root = XmlElement::load(file, "sound");
    if (!root) engine::log::error("can not read xml file: {}", file);

    readItems(root.child("BackGroundSound"), m_music);
    readItems(root.child("CommonSound"), m_common);
    for (const XmlElement& people : root.child("GameSound").children("People")) {
        readItems(people, m_voices[{people.number("sex"), people.number("language")}]);
    }
    for (const XmlElement& people : root.child("ChatSound").children("People")) {
        // Anything but the exact text "1" goes to the men's list.
        auto& phrases = people.text("sex") == "1" ? m_femalePhrases : m_malePhrases;
        for (const XmlElement& item : people.children("Item")) {
            std::string sound = item.text("sound");
            // A phrase without a recording stays in the list, as phrases are addressed by
            // position.
            std::string path = sound.empty() ? "" : engine::Files::fullPath(sound);
            phrases.push_back({item.text("string"), std::move(sound), std::move(path)});
        }
    }
}

const std::string& CSoundConfig::GetBackGroundSound(enumBackGroundSound id) const {
    return pick(m_music, id);
}

const std::string& CSoundConfig::GetCommonSound(enumCommonSound id) const {
    return pick(m_common, id);
}

const std::string& CSoundConfig::GetPersonSound(enumPersonSound type, int sex) const {
    // The language is read on each call, so a change counts from the next sound. Sex and language
    // must both match: unlike the phrases, sex 2 does not fall back to the man's voice.
    const auto voice = m_voices.find({sex, SaveDataManger::sharedSaveDataManger()->getSoundLanguage()});
    return voice == m_voices.end() ? kNone : pick(voice->second, type);
}

const std::vector<ShortcutChatItemInfo>& CSoundConfig::GetShortcutChatItemSound(int sex) const {
    return sex == kMale || sex == kUnknownSex ? m_malePhrases : m_femalePhrases;
}

const ShortcutChatItemInfo& CSoundConfig::GetShortcutChatItem(int index, int sex) const {
    static const ShortcutChatItemInfo kNoPhrase;
    const auto& phrases = GetShortcutChatItemSound(sex);
    // Index 1 gives phrases[0]; with five phrases, 0 and 6 both give the empty one.
    return index >= 1 && index <= std::ssize(phrases) ? phrases[index - 1] : kNoPhrase;
}
