/*
 * Keeps four pages in one content node and shows one of them at a time. The tabs go through
 * showPage(), which makes a page on first need, disables its tab and hides the other pages. Lines
 * and phrases chosen on a page are handed to the owner, which sends them. show() and hide() switch
 * visibility, position, touches and keys together, and both end a running recording; the last page
 * is remembered between them.
 */
#include "table/chat/TalkDialog.h"

#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "state/props/PropManager.h"
#include "table/chat/CDialogPanelViewEx.h"
#include "table/chat/HistoryChatRecordPanel.h"
#include "table/chat/ShortcutChatPanel.h"
#include "table/chat/SysNoticePanel.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr Point kAway{-2000, -2000};
constexpr int kHornProp = 90;
/// A touch that moves less than this along each axis is a tap.
constexpr float kTapSlop = 10;

template <class Panel>
void showOnly(Panel& panel, bool shown) {
    if (panel) panel->setVisible(shown);
}

}  // namespace

// The phrases are opened second, which makes them the page of the first show(). The closing steps
// are written out here because hide() would call the owner, whose own constructor is still
// running.
TalkDialog::TalkDialog(TalkDialogOwner& owner) : Dialog(Stacking::None), m_owner(owner) {
    loadLayout("talk_dialog");
    showPage(Page::History);
    showPage(Page::Shortcuts);
    m_sysNoticeBtn->setVisible(true);
    setVisible(false);
    setPosition(kAway);
    disableTouches();
    setKeysEnabled(false);
}

void TalkDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "");
    layout.member("kjButton", m_kjButton);
    layout.member("recordButton", m_recordButton);
    layout.member("talkRecordBtn", m_talkRecordBtn);
    layout.member("sysNoticeBtn", m_sysNoticeBtn);
    layout.member("content", m_content);
    layout.member("halfLayer", m_halfLayer);
    layout.handler("onKjChat", [this] { showPage(Page::Shortcuts); });
    layout.handler("onChatRecord", [this] { showPage(Page::Records); });
    layout.handler("onHistoryChatRecord", [this] { showPage(Page::History); });
    layout.handler("onsysNotice", [this] { showPage(Page::Notices); });
    layout.handler("onChat", [this] {
        auto* field = Veziv::UI::TextFiled::getIntance();
        // The field's listener is set before the field is shown, so that the finished line arrives
        // in onTextEditFinish().
        field->m_pCurrentEvent = this;
        field->show();
        hide();
    });
    layout.handler("onLaba", [this] { onLaba(); });
}

void TalkDialog::show() {
    Dialog::show();
    // hide() left every page invisible, so the remembered one has to be shown again.
    showPage(m_nShowType);
    setVisible(true);
    m_owner.endRecording();
    setPosition({});
    enableTouches({.priority = 0, .swallows = false, .watchesChildren = true});
    SetTouchActive(false, true);
    setKeysEnabled(true);
}

void TalkDialog::hide() {
    setVisible(false);
    m_owner.endRecording();
    // The pages are hidden one by one as well, so that getShowType() answers false and the notices
    // skip their refresh while the dialog is closed.
    for (Node* panel : std::initializer_list<Node*>{m_shortcuts, m_records, m_history, m_notices}) {
        if (panel) panel->setVisible(false);
    }
    setPosition(kAway);
    disableTouches();
    removeTouchActive();
    setKeysEnabled(false);
}

void TalkDialog::backKeyPressed() {
    if (isVisible()) hide();
}

bool TalkDialog::touchBegan(const Touch&) {
    // Every touch is followed, so that any touch ending ends a recording; none is taken from what lies beneath.
    return isVisible();
}

void TalkDialog::touchEnded(const Touch& touch) {
    m_owner.endRecording();
    // A move of (9, 9) is still a tap, one of (10, 0) is not. A tap closes the dialog when it
    // falls in the window-sized area that begins at the origin of m_halfLayer.
    const Point moved = touch.location - touch.start;
    if (std::abs(moved.x) >= kTapSlop || std::abs(moved.y) >= kTapSlop) return;
    const Point corner = m_halfLayer->toWorld({});
    const Size window = windowSize();
    if (Rect{corner.x, corner.y, window.width, window.height}.contains(touch.location)) hide();
}

bool TalkDialog::getShowType() const {
    return m_records && m_records->isVisible();
}

void TalkDialog::selectTab(Button* open) {
    for (Button* tab : {m_kjButton.get(), m_recordButton.get(), m_talkRecordBtn.get(), m_sysNoticeBtn.get()}) {
        if (tab) tab->setEnabled(tab != open);
    }
}

CDialogPanelViewEx& TalkDialog::records() {
    if (!m_records) {
        m_records = make<CDialogPanelViewEx>(m_content->size());
        // A new records page starts hidden, because the first message may come while another page
        // or none is open; showPage() reveals it.
        m_records->setVisible(false);
        m_content->addChild(m_records);
    }
    return *m_records;
}

void TalkDialog::showPage(Page page) {
    m_nShowType = page;
    // Page counts from 1, so Notices, which is 4, takes index 3. The array must keep the order of
    // the enum.
    selectTab(std::array{m_kjButton, m_recordButton, m_talkRecordBtn, m_sysNoticeBtn}[static_cast<int>(page) - 1]);
    const Size size = m_content->size();
    if (page == Page::Shortcuts && !m_shortcuts) {
        m_shortcuts = make<ShortcutChatPanel>(size, [this](int number) { m_owner.sendShortCut(number); });
        m_content->addChild(m_shortcuts);
    }
    if (page == Page::Records) records();
    if (page == Page::History && !m_history) {
        m_history = make<HistoryChatRecordPanel>(size, [this](const std::string& line) { m_owner.sendText(&line); });
        m_content->addChild(m_history, -1);
    }
    if (page == Page::Notices && !m_notices) {
        m_notices = make<SysNoticePanel>(size);
        m_content->addChild(m_notices);
    }
    showOnly(m_shortcuts, page == Page::Shortcuts);
    showOnly(m_records, page == Page::Records);
    showOnly(m_history, page == Page::History);
    showOnly(m_notices, page == Page::Notices);
    // The notices ignore new hands while hidden, so they are rebuilt at each opening.
    if (page == Page::Notices) m_notices->refresh();
}

void TalkDialog::onLaba() {
    if (!PropManager::getIntance()->isEnough(kHornProp, 1)) return MyToast::sendeToast("不存在大喇叭道具！");
    routes().shop.openHorn(parent());
    hide();
}

// The null tells the owner to read the line from the text field.
void TalkDialog::onTextEditFinish() {
    m_owner.sendText(nullptr);
    m_owner.talkDialogDisappear();
}
