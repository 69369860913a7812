/*
 * Fetches the maintenance text from the resource host and shows it as a scrolling notice. The
 * answer to request() is meant for hasRequest(), which builds a popup only for a text that is not
 * empty, fills it, then opens it.
 */
#include "account/start/GameMaintenance.h"

#include "common/config/ServerUrls.h"
#include "engine/io/XmlElement.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "ui/text/Paragraphs.h"

void GameMaintenance::request() {
    CHttpHandle::shareHttpHandle()->sendGetData(getResBaseUrl() + "/maintenance.xml", HttpTag::kMaintenance);
}

void GameMaintenance::hasRequest(std::string_view text) {
    if (text.empty()) return;
    const auto notice = engine::make<GameMaintenance>();
    notice->setContent(text);
    notice->open();
}

GameMaintenance::GameMaintenance() {
    loadLayout("notice2");
    m_text->onScrolled = [this] { placeIndicator(); };
}

void GameMaintenance::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("container", m_text);
    layout.member("scrollIndicator", m_indicator);
    layout.handler("onSure", [this] { close(); });
}

void GameMaintenance::setContent(std::string_view xml) {
    std::vector<RichTextFormat> paragraphs;
    appendRichText(engine::XmlElement::parse(xml, "Root"), paragraphs);
    showParagraphs(*m_text, paragraphs);
    placeIndicator();
}

void GameMaintenance::placeIndicator() {
    // For a view of 300 and a content of 1200 the bar is 75 long. The offset runs from -900 at the
    // top of the text to 0 at its end, so the share falls from 1 to 0 and the bar moves down by
    // 225.
    const float view = m_text->height();
    const float content = m_text->container()->height();
    m_indicator->setVisible(content > view);
    // Also keeps the division below from a zero divisor when both heights are equal.
    if (content <= view) return;
    const float length = view * view / content;
    const float shareFromBottom = std::clamp(m_text->offset().y / (view - content), 0.f, 1.f);
    m_indicator->setSize({m_indicator->width(), length});
    m_indicator->setY(m_text->box().y + shareFromBottom * (view - length));
}
