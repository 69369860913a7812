// Talking at the table: typed lines, quick phrases and emoticons go to the room server under one rate limit, and
// what comes back from everyone at the table becomes the rows of the chat dialog.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/table/PlayerData.h"
#include "table/chat/SoundInfo.h"
#include "table/chat/TalkDialog.h"
#include "ui/base/Screen.h"

class TableChat : public View, public TalkDialogOwner {
public:
    /// A send comes only more than this many whole seconds after the previous one.
    static constexpr std::int64_t kSpacingSeconds = 2;
    /// The longest chat request; the line is cut between characters to stay within it.
    static constexpr std::size_t kLongestRequest = 65'517;
    /// A line sent again from the sent-lines page.
    static constexpr std::size_t kLabelCharacters = 30;

    static inline engine::Weak<TableChat> s_current;

    /// The dialog and the picker open on `table`, which owns them and this.
    explicit TableChat(engine::Node& table);

    void onChat();
    /// Shows the dealer's own chat controls as a room's dealer sees them.
    void openDealerControls() { m_chatNode->setVisible(true); }
    void onEmotion();
    void sendText(const std::string* label) override;
    void sendShortCut(int number) override;
    void sendFace(int id);
    void talkDialogDisappear() override;
    void endRecording() override;
    void addChatRecord(std::string_view platformId, std::string_view text);
    /// The voice button's press and release.
    void onSoundMeter(bool pressed);
    bool isRecording() const { return m_recording; }

    TalkDialog& dialog() { return *m_dialog; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    /// Refuses with a toast a send that comes too soon.
    bool isSpaced() const;
    bool maySpeak() const;
    void recordLine(const EventData& data);
    void recordFace(const EventData& data);
    void recordVoice(const EventData& data);
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void SoundMeterSchedule();
    void finishRecording();
    void showVoice(int seat, engine::Ref<SOUNDINFO> sound, bool isSelf, const PlayerData& player);
    void hideSoundStatusIcon();

    engine::Node& m_table;
    engine::Ref<TalkDialog> m_dialog;
    std::int64_t m_lLastChatTime = 0;
    void showDealerControls();

    engine::Ref<engine::Node> m_chatNode;
    engine::Ref<engine::Node> m_soundMeterStateBack;
    engine::Ref<engine::Sprite> m_soundStatus;
    engine::Ref<engine::Label> m_voicetime;
    bool m_recording = false;
    bool m_fading = false;
};
