/*
 * Shows the noble privileges in a scrolling label that starts out empty. The constructor builds
 * the label and its scroll view, then requests the text from the resource server; the reply comes
 * back as an event, is parsed and replaces the label's text.
 */
#include "shop/vip/VipGuiZuPanel.h"

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "engine/scene/Director.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "shop/vip/PrivilegeText.h"

using namespace engine;

namespace {

constexpr float kFontSize = 16;
constexpr float kTextMargin = 100;
// Below the heading of the layout.
constexpr float kHeadRoom = 104;
constexpr float kBottom = 20;

}  // namespace

void VipGuiZuPanel::show(Node* parent) {
    if (!parent) parent = runningScene();
    if (parent) parent->addChild(make<VipGuiZuPanel>());
}

VipGuiZuPanel::VipGuiZuPanel() {
    loadLayout("vipGuiZu");
    // The container is bound from the layout, so its size can be read only after loadLayout.
    const Size frame = m_container->size();
    m_text = make<Label>("", kFontSize);
    m_text->setWrapWidth(frame.width - kTextMargin);
    m_text->setAnchor({0, 0});
    m_text->setAlign(Align::Left);
    m_scroll = make<ScrollView>(Size{frame.width, frame.height - kHeadRoom}, m_text, ScrollView::Direction::Vertical);
    m_scroll->setAnchor({0, 0});
    m_scroll->setPosition({(frame.width - m_text->width()) / 2, kBottom});
    m_container->addChild(m_scroll);
    m_scroll->setOffset({0, 0});
    CHttpHandle::shareHttpHandle()->sendGetData(getResBaseUrl() + "/noble.xml", HttpTag::kNobleInfo);
}

void VipGuiZuPanel::bind(LayoutBindings& layout) {
    layout.member("container", m_container);
}

std::string VipGuiZuPanel::parseConfig(std::string_view xml) {
    // No step is checked on the way down; a missing element ends in the empty text.
    return XmlElement::parse(xml, "Root").child("TipContent").child("iTip").text("tipCont");
}

void VipGuiZuPanel::setData(std::string_view text) {
    m_text->setText(text);
    // The label's size changes with its text, so the scroll view is given it anew before it
    // scrolls to the top.
    m_scroll->setContainer(m_text);
    m_scroll->scrollToTop();
}

void VipGuiZuPanel::onEventDone(Event id, const EventData& data) {
    if (id != Event::NobleInfoDownloaded) return;
    log::debug("data:{}", data.text());
    setData(parseConfig(data.text()));
}

bool VipGuiZuPanel::touchBegan(const Touch& touch) {
    // With no margin, a touch just outside the frame already closes the panel, as soon as it
    // begins.
    if (PrivilegeText::isBeside(*m_container, touch, 0)) removeFromParent();
    return true;
}
