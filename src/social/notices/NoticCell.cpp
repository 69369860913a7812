/*
 * Fills two labels from notice markup and fits the cell around them: setContent() sets both texts,
 * then updatePos() stacks the labels by their new heights.
 */
#include "social/notices/NoticCell.h"

#include "state/config/RichTextFormat.h"

namespace {

constexpr float kContentWidth = 565;
constexpr float kGap = 10;

}  // namespace

NoticCell::NoticCell() {
    m_title = add<engine::Label>("title", 15.f);
    m_title->setColor({255, 0, 0});
    m_title->setAnchor({});
    m_content = add<engine::Label>("content\na\na\n", 20.f);
    m_content->setWrapWidth(kContentWidth);
    m_content->setAlign(engine::Align::Left);
    m_content->setAnchor({});
}

void NoticCell::setContent(std::string_view title, std::string_view content) {
    // The raw text goes in first, since onReadXml() leaves the label as it is when the markup
    // yields no paragraph.
    m_title->setText(title);
    onReadXml(title, *m_title);
    m_content->setText(content);
    onReadXml(content, *m_content);
    updatePos();
}

void NoticCell::onReadXml(std::string_view markup, engine::Label& label) {
    const auto paragraph = parseNoticeTitle(markup);
    if (!paragraph) return;
    label.setColor(paragraph->color);
    label.setFontSize(paragraph->size);
    label.setText(paragraph->text);
}

void NoticCell::updatePos() {
    m_content->setPosition({});
    // With a title 20 high over a content of 60, the title stands at 70 and the cell is 90 high.
    m_title->setPosition({0, m_content->height() + kGap});
    setSize(
        {std::floor(std::max(m_title->width(), m_content->width())), m_title->height() + m_content->height() + kGap});
}
