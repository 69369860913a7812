// What the player has set and said on this device: sound and vibration, system messages and own chat lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct stSystemMsg {
    std::string msg;
    std::uint32_t time = 0;  ///< Wall-clock seconds.
};

class SaveDataManger {
public:
    static SaveDataManger* sharedSaveDataManger();

    /// Reads the settings and applies the volumes.
    void loadInformation();
    void setCommonBackGroundSoundVolume() const;
    void setSplashBackGroundSoundVolume() const;

    /// Volumes run from 0 to 100. "Game sound" is the music, "sound" the effects.
    int getGameSoundVolume() const { return m_musicVolume; }
    int getSoundVolume() const { return m_effectsVolume; }
    bool isShake() const { return m_shake; }
    bool isPeopleSoundOpen() const { return m_peopleSound; }
    int getSoundLanguage() const { return m_soundLanguage; }

    void saveGameSoundVolume(int volume);
    void saveSoundVolume(int volume);
    void saveShake(bool on);
    void savePeopleSoundOpen(bool on);
    void saveSoundLanguage(int language);

    /// Each player has histories of their own. Reading gives the 20 newest entries, newest first.
    void saveSystemMsg(std::string_view text);
    std::vector<stSystemMsg> getSystemMsg() const;
    /// A line that was said before moves to the end.
    void saveChatRecord(std::string_view text);
    std::vector<std::string> getChatRecord() const;
    /// Counts the lines saved, so that a page of them knows without reading them whether it shows the last.
    int chatRecordChanges() const { return m_chatRecordChanges; }

private:
    int m_musicVolume = 50;
    int m_effectsVolume = 50;
    bool m_shake = true;
    bool m_peopleSound = true;
    int m_soundLanguage = 1;
    int m_chatRecordChanges = 0;
};
