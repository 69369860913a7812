/*
 * Lays the stored notices out as a row of pages and keeps the dots in step with the page shown.
 * The constructor loads the frame and the dots; the pages are built on entering, when updateList()
 * throws the old pager away and makes a cell for each notice. With no notices the empty tip shows
 * and the server is asked for the list. The other two tabs open their window first and then remove
 * this one.
 */
#include "social/messages/ActivityLayer.h"

#include "common/text/Encoding.h"
#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "social/mail/MailSysLayer.h"
#include "social/messages/SystemMsgLayer.h"
#include "state/features/BBSDataManager.h"

namespace {

/// Under the picture of a page, clear of it.
constexpr engine::Point kDotsAt{262, 6};

}  // namespace

void ActivityLayer::showActivityLayer(engine::Node* parent) {
    present(engine::make<ActivityLayer>(), parent);
}

ActivityLayer::ActivityLayer() : MessageCentre(Tab::Notices) {
    loadLayout("newactive");
    // Needs m_bg and the tabs, which loadLayout() has bound.
    setUpCentre();
    const auto count = static_cast<int>(BBSDataManager::shareBBSDataManager()->getBBSList().size());
    m_dots = m_bg->add<CPointList>(count);
    m_dots->setAnchor({0.5f, 0});
    m_dots->setPosition(kDotsAt);
    // The pages join m_bg later, in entered(), and could otherwise cover the dots.
    m_dots->setZOrder(1);
}

void ActivityLayer::bind(LayoutBindings& layout) {
    bindCentre(
        layout, [] {},
        [this] {
            SystemMsgLayer::show();
            giveWay();
        },
        [this] {
            MailSysLayer::showMailLayer();
            giveWay();
        });
    layout.member("emptyTip", m_empty);
}

void ActivityLayer::entered() {
    MessageCentre::entered();
    updateList();
    // The tab hears no event: a list that it asks for shows the next time it opens.
    EventManager::sharedEventManager()->removeObserver(this);
}

void ActivityLayer::exited() {
    MessageCentre::exited();
    removeAllChildren();
}

void ActivityLayer::updateList() {
    const auto& notices = BBSDataManager::shareBBSDataManager()->getBBSList();
    const engine::Size page = m_bg->size();
    // A second call must not stack a new pager on the old one.
    if (m_pages) m_pages->removeFromParent();
    const auto menu = engine::make<engine::Menu>();
    m_pages = m_bg->add<JumpMenu>(page, menu);
    m_pages->setAnchor({});
    m_pages->setPosition({});
    m_pages->setPageSeleteCallback([this](JumpMenu& pages) { onPageSelect(pages.getCurPageIdx()); });
    m_cells.clear();
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const auto cell = m_cells.emplace_back(ActivityCell::create());
        cell->setContent(Utilities::eitherToUTF8(notices[i].title.view()),
                         Utilities::eitherToUTF8(notices[i].body.view()), static_cast<int>(i));
        auto* item = menu->add<engine::MenuItem>(cell);
        item->setAnchor({});
        // Pages stand one width apart: with pages 900 wide, the notice at index 2 starts at 1800.
        item->setPosition({static_cast<float>(i) * page.width, 0});
        item->setTag(static_cast<int>(i));
    }
    menu->setSize({static_cast<float>(notices.size()) * page.width, page.height});
    m_pages->jumpToPage(0, false);
    m_empty->setVisible(notices.empty());
    if (notices.empty()) SendLoginServerData(Proto::stSystemBBSListC());
}

void ActivityLayer::onPageSelect(int page) {
    m_dots->setCurrentPoint(page);
}
