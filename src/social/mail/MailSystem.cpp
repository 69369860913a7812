/*
 * Shows one mail under its row, with claiming and deleting. show() draws a stored body at once, or
 * asks for it over HTTP and leaves the spinner up until MailBodyArrived brings it; both ways end
 * in showBody(), which empties the list and fills it again. Mails are looked up in clientState()
 * by id, and a missing mail ends the step quietly. Claiming and deleting change the local state
 * right after sending, without waiting for an answer.
 */
#include "social/mail/MailSystem.h"

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "net/CDownLoadFile.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "social/mail/MailSysLayer.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr engine::Point kSpinnerAt{463, 180};
constexpr engine::Point kListAt{25, 96};
constexpr engine::Size kListView{870, 150};
constexpr float kBodyFontSize = 22;
constexpr engine::Size kAttachmentRow{800, 38};
constexpr float kFramedIconScale = 0.6f;
constexpr engine::Point kFramedIconAt{18, 10};
constexpr engine::Point kAmountAt{33, 0};
/// A downloaded icon is drawn for this width. The chips keep theirs.
constexpr float kIconWidth = 108;
constexpr int kChipsProp = 1;
/// The box of the list that keeps the mail list still, in shares of where the list lies.
constexpr float kHoldShift = 1.05f, kHoldShare = 0.9f;

MailSysLayer* window() {
    return MailSysLayer::INSTANCE.get();
}

}  // namespace

MailSystem::MailSystem() {
    loadLayout("mailSystem");
    setSize(kSize);
    setAnchor({0.5f, 0.5f});
    m_layoutContent->setText("");
    m_jibiNum->setText("0");
    m_cumaNum->setText("0");
    m_cimaNode->setVisible(false);
    m_jibiNode->setVisible(false);

    m_body = engine::make<engine::Label>("", kBodyFontSize);
    m_body->setAlign(engine::Align::Left);
    m_body->setWrapWidth(kListView.width);
    m_list->setAnchor({});
    m_scroll = add<engine::ScrollView>(kListView, m_list, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
    m_scroll->setPosition(kListAt);
    // Unswallowed, the touch still reaches the other listeners, such as the mail window that tells
    // taps from drags.
    enableTouches({.priority = 0, .swallows = false});
}

// A detail removed while a finger holds it may get no touchEnded(), and the mail list would stay
// locked without this.
MailSystem::~MailSystem() {
    if (auto* mails = window()) mails->setScrollViewEnable(true);
}

void MailSystem::bind(LayoutBindings& layout) {
    layout.member("deleteBtn", m_delete);
    layout.member("mailContent", m_layoutContent);
    layout.member("fujian", m_claimGroup);
    layout.member("jibiNum", m_jibiNum);
    layout.member("cumaNum", m_cumaNum);
    layout.member("cimaNode", m_cimaNode);
    layout.member("jibiNode", m_jibiNode);
    layout.handler("onDeleteBtn", [this] { onDeleteMail(); });
    layout.handler("onPayQtClick", [this] { onGetAttachment(); });
}

void MailSystem::show(std::int32_t mailId) {
    m_mailId = mailId;
    if (m_spinner) m_spinner->setVisible(false);
    m_claimGroup->setVisible(false);
    const MailProperty* mail = clientState().getMail(mailId);
    if (!mail) return;
    // An empty body is a body: asking again would bring the same for ever.
    if (!clientState().hasMapContent(mailId)) {
        if (!m_spinner) {
            m_spinner = add<Waitting>();
            m_spinner->setPosition(kSpinnerAt);
        }
        m_spinner->setVisible(true);
        const std::string url = fmt::format("{}getMailDes.php?mailid={}&mailtype={}&charid={}", getConfigUrl(),
                                            mail->id, mail->type, Proto::CharID(clientState().role().charID));
        CHttpHandle::shareHttpHandle()->sendGetData(url, HttpTag::kMail, std::to_string(mail->id));
        engine::log::debug("vornmail {}", url);
        return;
    }
    showBody(clientState().getMapContent(mailId));
}

void MailSystem::showBody(std::string_view body) {
    if (m_spinner) m_spinner->setVisible(false);
    MailProperty* mail = clientState().getMail(m_mailId);
    if (!mail) return;
    // A mail counts as read once its body is drawn, not when the body is asked for.
    mail->isRead = true;
    if (auto* row = m_row.get()) row->refresh();
    m_list->clear();
    m_attachments.clear();  // The list no longer holds them.
    // clear() took the label out of the list, but m_body still holds it, so the same label is
    // filled and added again.
    m_body->setText(body);
    m_list->addNode(m_body);
    if (mail->hasAttachments && mail->state != MailState::Claimed) addAttachments(*mail);
    m_cimaNode->setVisible(false);
    m_jibiNode->setVisible(false);
    m_list->updateList(1);
    m_scroll->scrollToTop();
    // Judged after updateList(), from the height of the new rows: 240 stays still, 241 scrolls.
    enableScrolling(*m_scroll, m_list->height() > kScrollingHeight);
}

void MailSystem::addAttachments(const MailProperty& mail) {
    m_claimGroup->setVisible(true);
    auto spacer = engine::make<engine::Node>();
    spacer->setSize({100, 10});
    m_list->addNode(spacer);
    const auto heading = engine::make<engine::Label>(fmt::format("附件({}):", mail.attachments.size()), 25.f);
    m_list->addNode(heading);
    // Heading and rows are noted here so that onGetAttachment() can take them out and leave the
    // body.
    m_attachments.push_back(heading);
    for (const auto& attachment : mail.attachments) {
        const PropItemInfo* prop = PropManager::getIntance()->getConfig(attachment.propId);
        if (!prop) continue;  // Nothing to show it by.
        m_lastPropId = prop->id;
        const auto row = engine::make<engine::Node>();
        row->setSize(kAttachmentRow);
        auto* icon = row->add<engine::Sprite>();
        // A frame picture is set and placed at once. A file has to be downloaded first, so its
        // sprite stays unplaced until iconArrived().
        if (prop->pictureIsFrame) {
            icon->setPicture(prop->picture);
            icon->setScale(kFramedIconScale);
            icon->setPosition(kFramedIconAt);
        } else {
            CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + prop->picture, icon,
                                                                    {}, true);
        }
        engine::log::debug("itemSprite->setScale:{}", icon->scaleX());
        auto* amount = row->add<engine::Label>(fmt::format(" × {}", attachment.amount), 24.f);
        amount->setAnchor({});
        amount->setPosition(kAmountAt);
        m_list->addNode(row);
        m_attachments.push_back(row);
    }
}

void MailSystem::setContentVisible(bool visible) {
    m_scroll->setVisible(visible);
}

void MailSystem::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::MailBodyArrived:
            // The answer may belong to a mail that was asked for earlier or by another detail, so
            // the ids are compared.
            if (const auto* body = data.as<MailBody>(); body && body->mailId == m_mailId) {
                showBody(body->text);
                if (auto* row = m_row.get()) row->setIsRead(true);
            }
            break;
        case Event::DownloadedPictureApplied:
            // Pictures of other views raise this event as well, so the icon must belong to this
            // list.
            if (auto* icon = const_cast<engine::Node*>(data.as<engine::Node>()); icon && m_list->isHaveChild(icon)) {
                iconArrived(*icon);
            }
            break;
        default: break;
    }
}

void MailSystem::iconArrived(engine::Node& icon) const {
    icon.setAnchor({});
    if (m_lastPropId != kChipsProp) icon.setScale(icon.width() / kIconWidth);
    icon.setY(-10);
}

// While a finger rests on the text, the mail list behind must not scroll along. The box is a bit
// smaller than the view and shifted: with the view's corner at 100, 200 in the world, and its 870
// by 150 unscaled, the box runs from 105, 210 to 888, 345. A touch in it locks the mail list; one
// on the rim leaves it scrolling.
bool MailSystem::touchBegan(const engine::Touch& touch) {
    if (!m_scroll->touchOptions()) return true;
    const engine::Point at = m_scroll->toWorld({});
    const engine::Rect hold = engine::Rect::of({at.x * kHoldShift, at.y * kHoldShift},
                                               {m_scroll->width() * kHoldShare, m_scroll->height() * kHoldShare});
    if (auto* mails = window()) mails->setScrollViewEnable(!hold.contains(touch.start));
    return true;
}

void MailSystem::touchEnded(const engine::Touch&) {
    if (auto* mails = window()) mails->setScrollViewEnable(true);
}

void MailSystem::onDeleteMail() {
    MailItem* row = m_row.get();
    const MailProperty* mail = clientState().getMail(m_mailId);
    if (!row || !mail) return;
    // Unclaimed attachments bar the way; a mail without any, or with state Claimed, passes.
    if (!mail->attachments.empty() && mail->state != MailState::Claimed) {
        return MyToast::sendeToast("必须要领取附件之后才能删除！");
    }
    Proto::stDeleteMailC request;
    request.type = mail->type;
    request.mailID = mail->id;
    SendLoginServerData(request);
    MyToast::sendeToast("删除邮件成功！");
    // Comes after the request has taken type and id: `mail` points into the store and is not to be
    // used past this line.
    clientState().deleteMail(m_mailId);
    postEvent(Event::MailDeleted);
}

void MailSystem::onGetAttachment() {
    const MailProperty* mail = clientState().getMail(m_mailId);
    // The first tap turns m_claimSent to true and goes on; a second finds it true and stops.
    // Nothing sets it back, so one detail sends one claim at most. A missing mail is tested first
    // and leaves the flag alone.
    if (!mail || std::exchange(m_claimSent, true)) return;
    Proto::stMailOperateC request;
    request.type = mail->type;
    request.operation = Proto::stMailOperateC::Claim;
    request.mailID = mail->id;
    SendLoginServerData(request);
    if (auto* row = m_row.get()) row->setMailPropertyState(MailState::Claimed);
    m_claimGroup->setVisible(false);
    for (const auto& node : m_attachments) m_list->removeNode(node);
    m_attachments.clear();
    // The stored state lets onDeleteMail() pass and keeps a later showBody() from listing the
    // attachments again.
    if (MailProperty* stored = clientState().getMail(m_mailId)) stored->state = MailState::Claimed;
}
