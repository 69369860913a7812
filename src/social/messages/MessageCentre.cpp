/*
 * Opens the windows of the message centre, and wires and fits their shared frame.
 */
#include "social/messages/MessageCentre.h"

#include "engine/scene/Director.h"

void MessageCentre::present(engine::Ref<MessageCentre> window, engine::Node* parent) {
    if (parent) return window->open(parent);
    if (auto* scene = engine::runningScene()) scene->addChild(window);
}

void MessageCentre::bindCentre(LayoutBindings& layout, std::function<void()> toNotices,
                               std::function<void()> toSystemMessages, std::function<void()> toMail) {
    bindFrame(layout);
    layout.member("bg", m_bg);
    // The places follow the order of Tab, by which setUpCentre() finds the own tab.
    layout.member("noticeTab", m_tabs[0]);
    layout.member("systemTab", m_tabs[1]);
    layout.member("mailTab", m_tabs[2]);
    layout.handler("NoticBtn", std::move(toNotices));
    layout.handler("onSystemMsg", std::move(toSystemMessages));
    layout.handler("FriendBtn", std::move(toMail));
    layout.handler("CloseBtn", [this] { close(); });
}

void MessageCentre::setUpCentre() {
    for (int tab = 0; tab < 3; ++tab) m_tabs[tab]->setEnabled(tab != static_cast<int>(m_own));
    const engine::Node* room = m_bg->parent();
    if (!room) return;
    // The 1 keeps bg from growing: 1000 by 600 in a room of 800 by 600 gives min(1, 0.8, 1) = 0.8.
    const float scale = std::min({1.f, room->width() / m_bg->width(), room->height() / m_bg->height()});
    m_bg->setScale(scale);
}
