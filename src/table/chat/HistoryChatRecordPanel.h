// The page of the player's own last sent lines, newest first. A tap sends a line again, cut to 30 characters.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "table/chat/ChatPage.h"

class HistoryChatRecordItem : public View {
public:
    HistoryChatRecordItem(std::string line, int index, float width, std::function<void(const std::string& line)> send);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Label> m_label;
    std::string m_line;
};

class HistoryChatRecordPanel : public ChatPage {
public:
    HistoryChatRecordPanel(engine::Size size, std::function<void(const std::string& line)> send);

    void refresh();
    void onEventDone(Event id, const EventData& data) override;

private:
    std::function<void(const std::string& line)> m_send;
    int m_shownChanges = 0;
};
