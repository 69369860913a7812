// The quick-phrase page of the chat dialog: the phrases of the player's sex, one button each. A tap sends only the
// phrase's number; everyone at the table shows its text and hears its voice.
#pragma once

#include <functional>

#include "common/sound/CSoundConfig.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "table/chat/ChatPage.h"

class ShortcutChatItem : public View {
public:
    /// Shared by all items: true for a moment after each tap.
    static inline bool BHASSEND = false;

    ShortcutChatItem(const ShortcutChatItemInfo& info, int number, float width, std::function<void(int number)> send);

private:
    void bind(LayoutBindings& layout) override;
    void onShortCut();

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Label> m_label;
    std::function<void(int number)> m_send;
    int m_number;
};

class ShortcutChatPanel : public ChatPage {
public:
    ShortcutChatPanel(engine::Size size, std::function<void(int number)> send);
};
