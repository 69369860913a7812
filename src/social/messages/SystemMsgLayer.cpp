/*
 * Lists the stored system messages, one item each, in the order in which the save data hands them
 * over. The constructor builds everything: the layout, then the scroll view, then the list. The
 * other tabs open their window before this one gives way.
 */
#include "social/messages/SystemMsgLayer.h"

#include "common/config/SaveDataManger.h"
#include "social/mail/MailSysLayer.h"
#include "social/messages/ActivityLayer.h"
#include "social/messages/SystemMsgItem.h"

namespace {

/// The list leaves this much of bg free at its top.
constexpr float kHeadroom = 20;

}  // namespace

void SystemMsgLayer::show(engine::Node* parent) {
    present(engine::make<SystemMsgLayer>(), parent);
}

SystemMsgLayer::SystemMsgLayer() : MessageCentre(Tab::SystemMessages) {
    loadLayout("systemmessageNew");
    setUpCentre();
    // As a child of bg, the view takes bg's own size and shrinks along with it.
    m_scroll = m_bg->add<engine::ScrollView>(engine::Size{m_bg->width(), m_bg->height() - kHeadroom}, m_list);
    m_scroll->setAnchor({});
    m_scroll->setPosition({});
    updateList();
}

void SystemMsgLayer::bind(LayoutBindings& layout) {
    bindCentre(
        layout,
        [this] {
            ActivityLayer::showActivityLayer();
            giveWay();
        },
        [] {},
        [this] {
            MailSysLayer::showMailLayer();
            giveWay();
        });
    layout.member("emptyTip", m_empty);
}

void SystemMsgLayer::updateList() {
    m_list->clear();
    const auto messages = SaveDataManger::sharedSaveDataManger()->getSystemMsg();
    for (const stSystemMsg& message : messages) {
        const auto item = SystemMsgItem::create();
        item->setProperty(message);
        m_list->addNode(item);
    }
    // Laid out before scrollToTop(), as the top depends on the new height.
    m_list->updateList(1);
    m_scroll->scrollToTop();
    m_empty->setVisible(messages.empty());
}
