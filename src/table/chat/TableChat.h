// Talking at the table: typed lines, quick phrases and emoticons go to the room server under one rate limit, and
// what comes back from everyone at the table becomes the rows of the chat dialog.
#pragma once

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

    /// The dialog and the picker open on `table`.
    explicit TableChat(engine::Node& table);
    ~TableChat() override;

    void onChat();
    void onEmotion();
    void sendText(const std::string* label) override;
    void sendShortCut(int number) override;
    void sendFace(int id);
    void talkDialogDisappear() override;
    void endRecording() override;
    void addChatRecord(std::string_view platformId, std::string_view text);

    TalkDialog& dialog() { return *m_dialog; }

    void onEventDone(Event id, const EventData& data) override;

private:
    /// Refuses with a toast a send that comes too soon.
    bool isSpaced() const;
    bool maySpeak() const;
    void recordLine(const EventData& data);
    void recordFace(const EventData& data);

    engine::Node& m_table;
    engine::Ref<TalkDialog> m_dialog;
    std::int64_t m_lLastChatTime = 0;
};
