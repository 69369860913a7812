// The packaged table that names the files of each sound id, and the quick-chat phrases with their recordings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/sound/Sounds.h"

struct ShortcutChatItemInfo {
    std::string string;
    std::string sound;  ///< The file's name in the bundle.
    std::string path;   ///< Its full path, empty when the bundle lacks it; looked up as the table is read.
};

/// A sex is 0 for a man, 1 for a woman and 2 when it is not known.
class CSoundConfig {
public:
    static CSoundConfig* sharedSoundConfig();

    void LoadSoundConfigData(std::string_view file = "Sounds/config.xml");

    /// The full path of one of the id's files, picked by the clock; empty when it has none. Every file's path is looked
    /// up as the table is read, so that a sound played in a frame costs no allocation.
    const std::string& GetBackGroundSound(enumBackGroundSound id) const;
    const std::string& GetCommonSound(enumCommonSound id) const;
    /// In the language that the player has chosen.
    const std::string& GetPersonSound(enumPersonSound type, int sex) const;

    const std::vector<ShortcutChatItemInfo>& GetShortcutChatItemSound(int sex) const;
    /// `index` counts from 1; one outside the list gives an empty phrase.
    const ShortcutChatItemInfo& GetShortcutChatItem(int index, int sex) const;

private:
    struct File {
        std::string name;
        std::string path;  ///< Empty for a file that the bundle lacks.
    };
    /// The files of each id.
    using Alternatives = std::map<int, std::vector<File>>;

    template <class Id>
    static const std::string& pick(const Alternatives& alternatives, Id id);

    Alternatives m_music;
    Alternatives m_common;
    std::map<std::pair<int, int>, Alternatives> m_voices;  // By sex and language.
    std::vector<ShortcutChatItemInfo> m_malePhrases;
    std::vector<ShortcutChatItemInfo> m_femalePhrases;
};
