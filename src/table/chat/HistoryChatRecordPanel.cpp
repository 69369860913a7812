/*
 * Builds one button row for each saved line and builds them all anew when the saved lines have
 * changed. The change counter of SaveDataManger, remembered at each refresh, tells whether that is
 * needed.
 */
#include "table/chat/HistoryChatRecordPanel.h"

#include "common/config/SaveDataManger.h"
#include "ui/text/CEmojiManager.h"

namespace {

/// The room that the button leaves beside its label.
constexpr float kLabelMargin = 46;

}  // namespace

HistoryChatRecordItem::HistoryChatRecordItem(std::string line, int index, float width,
                                             std::function<void(const std::string& line)> send)
    : m_line(std::move(line)) {
    loadLayout("short_cut_button");
    // Comes before the text is cut, because the cut depends on the button's final width.
    ChatPage::fitRow(*this, *m_button, width);
    m_button->setName(fmt::format("history{}", index));
    m_label->setText(Utilities::onCutShowText(m_line, m_button->width() - kLabelMargin, m_label.get()));
    // Sends the whole stored line, not the shortened text on the button.
    m_button->onTap([this, send = std::move(send)] { send(m_line); });
}

void HistoryChatRecordItem::bind(LayoutBindings& layout) {
    layout.member("shortCutButton", m_button);
    layout.member("shortCutLabel", m_label);
    // The tap is already handled by onTap in the constructor, so the layout's handler has nothing
    // to do.
    layout.handler("onShortCut", [] {});
}

HistoryChatRecordPanel::HistoryChatRecordPanel(engine::Size size, std::function<void(const std::string& line)> send)
    : ChatPage(size), m_send(std::move(send)) {
    refresh();
}

void HistoryChatRecordPanel::refresh() {
    // Remembered for onEventDone, which compares it to skip lines that did not change the record.
    m_shownChanges = SaveDataManger::sharedSaveDataManger()->chatRecordChanges();
    m_list->clear();
    int index = 0;
    for (std::string& line : SaveDataManger::sharedSaveDataManger()->getChatRecord()) {
        m_list->addNode(engine::make<HistoryChatRecordItem>(std::move(line), index++, width(), m_send));
    }
    relayout();
}

void HistoryChatRecordPanel::onEventDone(Event id, const EventData&) {
    // The own line comes back once it is saved; the others' leave the page as it is.
    if (id == Event::ChatLineReceived &&
        SaveDataManger::sharedSaveDataManger()->chatRecordChanges() != m_shownChanges) {
        refresh();
    }
}
