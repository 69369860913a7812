// The records page of the chat dialog: what was said at this table, newest at the bottom, at most 15 rows.
#pragma once

#include "table/chat/ChatPage.h"
#include "table/chat/GameTalkRecord.h"

class CDialogPanelViewEx : public ChatPage {
public:
    static constexpr int kMaxRows = 15;

    explicit CDialogPanelViewEx(engine::Size size);

    void appendATxt(std::string_view head, std::string_view text, bool isSelf, std::string userId,
                    std::string_view name);
    void appendFace(std::string_view head, int faceId, bool isSelf, std::string userId, std::string_view name);
    void appendSound(std::string_view head, engine::Ref<SOUNDINFO> sound, bool isSelf, std::string userId,
                     std::string_view name);
    int rowCount() const { return static_cast<int>(m_list->m_nodeVec.size()); }

private:
    void append(engine::Ref<GameTalkRecord> row);
};
