/*
 * Runs the mail window: a paged, scrolling list in which a tapped row unfolds a detail view
 * beneath itself. refresh rebuilds the current page from the client state, while touchesChanged
 * sorts taps from drags and hands them to tapped, which turns the page or toggles a row. m_openRow
 * names the one unfolded row and leads to its detail. After each toggle the scroll offset is
 * corrected so that the list does not jump, and checkMail hides the detail's contents when they
 * reach too far up.
 */
#include "social/mail/MailSysLayer.h"

#include "common/sound/Sounds.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "platform/analytics/CUmengGenerate.h"
#include "social/messages/ActivityLayer.h"
#include "social/messages/SystemMsgLayer.h"
#include "state/DataManager.h"
#include "state/features/UserRecord.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr engine::Point kViewAt{3, 1};
constexpr engine::Size kPageRow{930, 70};
constexpr float kCheckSeconds = 0.1f;
constexpr float kGlideSeconds = 0.2f;
/// Where the open detail stands this far above the top of the view, its contents are hidden.
constexpr float kContentReach = 105;

}  // namespace

void enableScrolling(engine::ScrollView& view, bool enable) {
    if (enable) return view.enableTouches({.swallows = false, .watchesChildren = true});
    view.disableTouches();
}

void MailSysLayer::showMailLayer(engine::Node* parent) {
    present(engine::make<MailSysLayer>(), parent);
    CUmengGenerate::sharedUmengGenerate()->onEventCheckMail();
}

MailSysLayer::MailSysLayer() : MessageCentre(Tab::Mail) {
    INSTANCE = this;
    loadLayout("mailsyslayer");
    setUpCentre();
    // The window tells taps itself, from all the fingers that nothing else has taken.
    enableTouches({.inSets = true});
    m_list->setAnchor({});
    m_scroll = m_bg->add<engine::ScrollView>(kView, m_list, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
    m_scroll->setPosition(kViewAt);
    m_scroll->onScrolled = [this] { checkMail(); };
    UserRecord::shareUserRecord();
    refresh();
    // Scrolling already calls checkMail. The timer covers the rest, such as m_checkContent being
    // switched on again, which does not start a check itself.
    timers().every("checkMail", kCheckSeconds, [this] { checkMail(); });
}

MailSysLayer::~MailSysLayer() {
    // A newer window may have taken INSTANCE over by now, and its entry must stay.
    if (INSTANCE.get() == this) INSTANCE = nullptr;
    engine::TextureCache::shared().dropUnused();
}

void MailSysLayer::bind(LayoutBindings& layout) {
    bindCentre(
        layout, [this] { onNoticClick(); },
        [this] {
            SystemMsgLayer::show();
            giveWay();
        },
        [] {});
    layout.member("nomailTip", m_noMail);
}

void MailSysLayer::entered() {
    MessageCentre::entered();
    UserRecord::shareUserRecord()->setView(this);
    // Taps are compared in world coordinates, which depend on the parents' places, so the box is
    // taken on entering and not in the constructor.
    m_tapArea = m_bg->worldBox();
    engine::log::debug("x:{} y:{}  wid:{} hei:{}", m_tapArea.x, m_tapArea.y, m_tapArea.width, m_tapArea.height);
}

void MailSysLayer::exited() {
    MessageCentre::exited();
    // Undoes the setView of entered, so that the record does not keep pointing at a window that
    // has left.
    UserRecord::shareUserRecord()->setView(nullptr);
}

void MailSysLayer::close() {
    UserRecord::shareUserRecord()->setMsgsNum(0);
    MessageCentre::close();
}

void MailSysLayer::onNoticClick() {
    ActivityLayer::showActivityLayer();
    giveWay();
}

void MailSysLayer::refresh() {
    m_list->clear();
    engine::log::debug("MailSysLayer::refresh:{}", 0);
    const auto& mails = clientState().mails();
    const int count = static_cast<int>(mails.size());
    if (count >= kMailsPerPage) MyToast::sendeToast("您的邮件数量已达到上限,需手动删除才能接收新的邮件");
    m_noMail->setVisible(count == 0);
    // Pages count from 1. If a page held 50 mails, page 2 would run from index 50 to 99, or to the
    // last mail if that came first.
    for (int i = (m_page - 1) * kMailsPerPage; i < count && i < m_page * kMailsPerPage; ++i) {
        const auto row = MailItem::create();
        row->set(mails[i]);
        m_list->addNode(row);
    }
    // tapped compares nodes with these two, so links of the former page must not linger.
    m_nextPage = nullptr;
    m_previousPage = nullptr;
    if (count > m_page * kMailsPerPage) {
        m_nextPage = RankPageCell::create();
        m_nextPage->setData(0, "下一页");
        m_nextPage->setSize(kPageRow);
        m_list->addNode(m_nextPage);
    }
    // Clearing the list took the open detail with it, so no row counts as open.
    m_openRow = nullptr;
    m_list->updateList(1);
    if (m_page != 1) {
        m_previousPage = RankPageCell::create();
        m_previousPage->setData(0, "上一页");
        m_previousPage->setSize(kPageRow);
        m_list->addTopNode(m_previousPage);
    }
    m_scroll->scrollToTop();
}

void MailSysLayer::setScrollViewEnable(bool enable) {
    enableScrolling(*m_scroll, enable);
    engine::log::debug("setScrollViewEnable enable:{}", enable ? "true" : "false");
    if (enable) m_list->updateList(1);
}

void MailSysLayer::checkMail() {
    MailItem* row = m_openRow.get();
    MailSystem* detail = row ? row->mailContent() : nullptr;
    if (!detail || !m_checkContent) return;
    // The detail's lower edge in the view's coordinates. In a view 500 high the contents would
    // show while this is at most 395.
    const float bottom = m_scroll->toLocal(detail->toWorld({})).y;
    detail->setContentVisible(bottom + kContentReach <= kView.height);
}

void MailSysLayer::onEventDone(Event id, const EventData&) {
    if (id == Event::MailDeleted) refresh();
}

void MailSysLayer::touchesChanged(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    using engine::TouchPhase;
    if (phase == TouchPhase::Began) {
        for (const auto& touch : touches) m_fingers.insert(touch.id);
        // Worked out as fingers land, not as they lift, so after two fingers the first lift does
        // not turn the second into a tap.
        m_tapLocked = m_fingers.size() > 1;
        m_checkContent = true;
        return;
    }
    if (phase == TouchPhase::Moved) return;
    // Forgotten before the tests below, so that cancelled touches do not leave ids behind that
    // would make the next single finger look like a second one.
    for (const auto& touch : touches) m_fingers.erase(touch.id);
    if (phase != TouchPhase::Ended || m_tapLocked || touches.size() != 1) return;
    m_checkContent = false;
    const engine::Touch& touch = touches.front();
    const engine::Point moved = touch.location - touch.start;
    // The slack holds for each axis by itself, measured from where the finger landed; a longer
    // move is a drag.
    if (!m_tapArea.contains(touch.location) || std::abs(moved.x) > kTapSlack || std::abs(moved.y) > kTapSlack) return;
    tapped(touch.location);
}

void MailSysLayer::tapped(engine::Point at) {
    engine::Node* node = m_list->clickOn(at);
    // Null when the tap hit no node or one of another type, such as a page link.
    auto* row = dynamic_cast<MailItem*>(node);
    const bool turnsPage = node && (node == m_nextPage.get() || node == m_previousPage.get());
    if (!row && !turnsPage) return;  // The open detail takes its own taps.
    Utilities::PlayCommonSound(enumCommonSound::ButtonClick);
    if (turnsPage) {
        m_page = node == m_nextPage.get() ? m_page + 1 : std::max(1, m_page - 1);
        return refresh();
    }
    setScrollViewEnable(true);
    // Before toggle, so closing an unfolded row also passes here; setIsRead itself prevents a
    // second request.
    row->setIsRead(true);
    toggle(*row);
    m_tapLocked = true;
    timers().after("tapLock", kTapLockSeconds, [this] { m_tapLocked = false; });
    // The touch's end switched the check off. It stays off while the list moves to its new offset,
    // so the contents do not flicker out on the way.
    timers().after("", kTapLockSeconds, [this] { m_checkContent = true; });
}

void MailSysLayer::toggle(MailItem& row) {
    // The list grows and shrinks at its bottom, so its top stays where it is.
    const float height = m_list->height();
    // Shifts the offset by the change in height since `height` was taken. If the list grows from
    // 900 to 1200, an offset of -400 becomes -700 and the top stays at 500 in the view.
    const auto keepTop = [&] {
        m_scroll->setOffset({m_scroll->offset().x, m_scroll->offset().y - (m_list->height() - height)});
    };
    if (row.mailContent()) {
        closeDetail();
        keepTop();
        m_scroll->settle(kGlideSeconds);
        return;
    }
    // Closes another row's detail first, as just one may be open. The height was taken before
    // this, so one keepTop covers both the closing and the opening.
    closeDetail();
    const auto detail = MailSystem::create();
    detail->setItem(&row);
    row.setMailContent(detail);
    m_list->insertAfter(detail, &row);
    m_openRow = &row;
    // Comes before keepTop and keepInView, which need the heights and places that the shown detail
    // brings about.
    detail->show(row.mailId());
    keepTop();
    keepInView();
}

void MailSysLayer::closeDetail() {
    MailItem* open = m_openRow.get();
    if (!open) return;
    // The detail is reached through the row, so it has to leave the list before the row's link is
    // cleared.
    if (MailSystem* detail = open->mailContent()) m_list->removeNode(detail);
    open->setMailContent(nullptr);
    m_openRow = nullptr;
}

void MailSysLayer::keepInView() {
    MailItem* row = m_openRow.get();
    MailSystem* detail = row ? row->mailContent() : nullptr;
    if (!detail) return;
    // The row and its detail both show where they can, the row's top before the detail's bottom.
    const float rowTop = row->box().top();
    const float detailBottom = detail->box().y;
    float offset = m_scroll->offset().y;
    if (offset + detailBottom < 0) offset = -detailBottom;
    // Comes second so that the row's top wins when both cannot fit. In a view 500 high, with the
    // row's top at 900 and the detail's bottom at 200, the line above gives at most -200, and this
    // one lowers it to -400.
    if (offset + rowTop > kView.height) offset = kView.height - rowTop;
    // A list shorter than the view can have a maximum below its minimum, and std::clamp is
    // undefined for such bounds; the std::max keeps them in order.
    offset = std::clamp(offset, m_scroll->minOffset().y, std::max(m_scroll->minOffset().y, m_scroll->maxOffset().y));
    m_scroll->setOffset({m_scroll->offset().x, offset}, kGlideSeconds);
}
