// The records page of the chat dialog: what was said at this table, newest at the bottom, at most 15 rows.
#pragma once

#include "table/chat/ChatPage.h"
#include "table/chat/GameTalkRecord.h"

class CDialogPanelViewEx : public ChatPage {
public:
    static constexpr int kMaxRows = 15;

    explicit CDialogPanelViewEx(engine::Size size);

    void appendATxt(const ChatSpeaker& speaker, std::string_view text);
    void appendFace(const ChatSpeaker& speaker, int faceId);
    void appendSound(const ChatSpeaker& speaker, engine::Ref<SOUNDINFO> sound);
    int rowCount() const { return static_cast<int>(m_list->m_nodeVec.size()); }

private:
    void append(engine::Ref<GameTalkRecord> row);
};
