#include "table/chat/CDialogPanelViewEx.h"

CDialogPanelViewEx::CDialogPanelViewEx(engine::Size size) : ChatPage(size, kMaxRows) {}

void CDialogPanelViewEx::appendATxt(std::string_view head, std::string_view text, bool isSelf, std::string userId,
                                    std::string_view name) {
    auto row = engine::make<GameTalkRecord>(head, isSelf, std::move(userId), name, width());
    row->setTxt(text);
    append(std::move(row));
}

void CDialogPanelViewEx::appendFace(std::string_view head, int faceId, bool isSelf, std::string userId,
                                    std::string_view name) {
    auto row = engine::make<GameTalkRecord>(head, isSelf, std::move(userId), name, width());
    row->setFace(faceId);
    append(std::move(row));
}

void CDialogPanelViewEx::appendSound(std::string_view head, engine::Ref<SOUNDINFO> sound, bool isSelf,
                                     std::string userId, std::string_view name) {
    auto row = engine::make<GameTalkRecord>(head, isSelf, std::move(userId), name, width());
    row->setSound(std::move(sound));
    append(std::move(row));
}

void CDialogPanelViewEx::append(engine::Ref<GameTalkRecord> row) {
    m_list->addNode(std::move(row));
    relayout(true);
}
