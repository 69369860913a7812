/*
 * Builds a title button; the press handler is stored before the layout loads, because bind() hands
 * it over then.
 */
#include "social/notices/AnnouncementCell.h"

#include "state/config/RichTextFormat.h"

AnnouncementCell::AnnouncementCell(std::string_view title, std::function<void()> onPressed)
    : m_onPressed(std::move(onPressed)) {
    loadLayout("announcement_cell");
    const auto paragraphs = parseNoticeMarkup(title);
    // Markup without a first text leaves the layout's own caption.
    if (!paragraphs.empty() && !paragraphs.front().text.empty()) m_title->setText(paragraphs.front().text);
}

void AnnouncementCell::bind(LayoutBindings& layout) {
    layout.member("btnTitle", m_button);
    layout.member("_labeltitle", m_title);
    layout.handler("onOk", m_onPressed);
}
