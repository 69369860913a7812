/*
 * Shows one mail as a row and reports its reading to the server. The data comes from the mail
 * store by id: set fills the row, and events for the same id either refill it or mark it read. The
 * row also links to the detail view opened beneath it, which the list window attaches and
 * detaches.
 */
#include "social/mail/MailItem.h"

#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "social/mail/MailSystem.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kSubjectWidth = 520;
/// The date stands this far left of where the layout has it, clear of the unfold mark.
constexpr float kTimeShift = 90;

}  // namespace

MailItem::MailItem() {
    loadLayout("mailItem");
    setSize(kSize);
    // Moves the label from its place in the layout, so this must run once, after loading.
    m_time->setX(m_time->position().x - kTimeShift);
}

void MailItem::bind(LayoutBindings& layout) {
    layout.member("themeContent", m_subject);
    layout.member("Leftatime", m_time);
    layout.member("UnopenIcon", m_unopened);
    layout.member("openedIcon", m_opened);
    layout.member("fujianIcon", m_attachment);
    layout.member("NewIcon", m_new);
}

MailProperty* MailItem::mail() const {
    return clientState().getMail(m_mailId);
}

void MailItem::set(const MailProperty& mail) {
    // The id has to be set first, because setIsRead looks the mail up by it.
    m_mailId = mail.id;
    setIsRead(mail.isRead);
    Utilities::onCutShowText("主题:" + mail.subject, m_subject, kSubjectWidth);
    m_time->setText(mail.timeText);
    // Needs the flag, at least one attachment and an unclaimed state, so the mark goes once the
    // mail has been claimed.
    m_attachment->setVisible(mail.hasAttachments && !mail.attachments.empty() && mail.state != MailState::Claimed);
}

void MailItem::refresh() {
    if (const MailProperty* stored = mail()) set(*stored);
}

void MailItem::setIsRead(bool read) {
    m_unopened->setVisible(!read);
    m_opened->setVisible(read);
    MailProperty* stored = mail();
    // std::exchange stands last, so m_sentRead is set only when the request really goes out; a row
    // whose mail is missing or already read by the server can still send later.
    if (read && stored && stored->state == MailState::Unread && !std::exchange(m_sentRead, true)) {
        Proto::stMailOperateC request;
        request.type = stored->type;
        request.operation = Proto::stMailOperateC::Read;
        request.mailID = stored->id;
        SendLoginServerData(request);
        // The state stays: only the server's next list moves it.
        stored->isRead = true;
    }
    m_new->setVisible(false);
}

void MailItem::setMailContent(MailSystem* detail) {
    m_detail = detail;
}

MailSystem* MailItem::mailContent() const {
    // The cast holds because setMailContent takes nothing but a MailSystem.
    return static_cast<MailSystem*>(m_detail.get());
}

void MailItem::setMailPropertyState(MailState state) {
    if (MailProperty* stored = mail()) stored->state = state;
}

void MailItem::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::MailAdded:
            if (const auto* record = data.as<MailProperty>(); record && record->id == m_mailId) refresh();
            break;
        case Event::MailBodyArrived:
            // The arrival of the body counts as opening the mail, whoever asked for it.
            if (const auto* body = data.as<MailBody>(); body && body->mailId == m_mailId) setIsRead(true);
            break;
        default: break;
    }
}
