/*
 * Stacks notice pages in one popup. showNoticLayer() opens it only if updateList() could add a
 * first page; each confirmation then adds the next page over the last, and the popup closes when
 * none is left.
 */
#include "social/notices/CNoticLayer.h"

#include "common/text/Encoding.h"
#include "social/messages/ActivityCell.h"
#include "state/features/BBSDataManager.h"
#include "ui/base/DialogMotion.h"

namespace {

constexpr engine::Size kPage{928, 500};
constexpr engine::Point kPageAt{-10, -10};

}  // namespace

void CNoticLayer::showNoticLayer(engine::Node* parent) {
    if (!parent) return;
    const auto popup = engine::make<CNoticLayer>();
    if (popup->updateList()) popup->open(parent);
}

CNoticLayer::CNoticLayer() : Popup(Stacking::Dialog) {
    loadLayout("notic_layer");
    enableTouches({.priority = 0, .swallows = true});
}

void CNoticLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "_colorLayer");
    layout.member("container", m_container);
    layout.member("_bgSprite", m_bgSprite);
    layout.member("noticebg", m_noticeBg);
    layout.handler("Sure", [this] { onCloseClick(); });
}

void CNoticLayer::entered() {
    Popup::entered();
    m_bgSprite->setVisible(false);
}

void CNoticLayer::exited() {
    Popup::exited();
    removeAllChildren();
}

bool CNoticLayer::updateList() {
    const auto& notices = BBSDataManager::shareBBSDataManager()->getBBSList();
    // m_shown is both the count of pages and the next index: with 3 notices, 0 to 2 add a page and
    // 3 ends it.
    if (m_shown >= std::ssize(notices)) return false;
    const auto page = ActivityCell::create();
    page->setAnchor({});
    page->setContent(Utilities::eitherToUTF8(notices[m_shown].title.view()),
                     Utilities::eitherToUTF8(notices[m_shown].body.view()), m_shown);
    m_container->addChild(page);
    page->setSize(kPage);
    page->setPosition(kPageAt);
    m_lastPage = page;
    ++m_shown;
    return true;
}

void CNoticLayer::onCloseClick() {
    // A new page replays the dialog animation on the same popup instead of closing it.
    if (updateList()) return Utilities::showDialogTransformAnimation(this, dimLayer());
    close();
}

bool CNoticLayer::touchBegan(const engine::Touch& touch) {
    const engine::Node* page = m_lastPage.get();
    // Closing by touch skips the notices not yet shown. A touch during the closing is left alone,
    // so close() is not called again from here.
    if (!page || isClosing() || !Utilities::onDialogPenetrateThrouth(page, touch)) return false;
    close();
    return true;
}
