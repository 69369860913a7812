/*
 * Wraps each message in a GameTalkRecord as wide as the page, then adds it to the list and scrolls
 * down to it.
 */
#include "table/chat/CDialogPanelViewEx.h"

CDialogPanelViewEx::CDialogPanelViewEx(engine::Size size) : ChatPage(size, kMaxRows) {}

void CDialogPanelViewEx::appendATxt(const ChatSpeaker& speaker, std::string_view text) {
    // The content must be set before append: it gives the row its final height, which the layout
    // of the list needs.
    auto row = engine::make<GameTalkRecord>(speaker, width());
    row->setTxt(text);
    append(std::move(row));
}

void CDialogPanelViewEx::appendFace(const ChatSpeaker& speaker, int faceId) {
    auto row = engine::make<GameTalkRecord>(speaker, width());
    row->setFace(faceId);
    append(std::move(row));
}

void CDialogPanelViewEx::appendSound(const ChatSpeaker& speaker, engine::Ref<SOUNDINFO> sound) {
    auto row = engine::make<GameTalkRecord>(speaker, width());
    row->setSound(std::move(sound));
    append(std::move(row));
}

void CDialogPanelViewEx::append(engine::Ref<GameTalkRecord> row) {
    m_list->addNode(std::move(row));
    relayout(true);
}
