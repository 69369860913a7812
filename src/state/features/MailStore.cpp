/*
 * Keeps the mail list, with lookup by id, and puts it in order on request. getMail points into the
 * vector, so the pointer must not be kept across an add, a delete or a sort.
 */
#include "state/features/MailStore.h"

#include "state/Records.h"

MailProperty* MailStore::getMail(std::int32_t id) {
    return records::find(m_mails, &MailProperty::id, id);
}

int MailStore::unReadmailNum() const {
    return static_cast<int>(std::ranges::count(m_mails, MailState::Unread, &MailProperty::state));
}

void MailStore::addMail(const MailProperty& mail) {
    MailProperty* stored = getMail(mail.id);
    if (!stored) return m_mails.push_back(mail);
    // A list only tells what has changed; the attachments were read when the mail first came.
    std::vector<MailProperty::Attachment> attachments = std::move(stored->attachments);
    *stored = mail;
    // Put back because the assignment replaced every field; hasAttachments does come from the new
    // mail.
    stored->attachments = std::move(attachments);
}

void MailStore::deleteMail(std::int32_t id) {
    records::erase(m_mails, &MailProperty::id, id);
}

void MailStore::reOrderMail() {
    const auto isOrdered = [](const MailProperty& mail) { return mail.type <= 1; };
    const auto place = [](const MailProperty& mail) { return std::pair(mail.type, mail.id); };
    // Each pass sorts one unbroken run of types 0 and 1, then jumps to the next run. Types 0, 1,
    // 5, 0, 1 become 1, 0, 5, 1, 0.
    for (auto run = m_mails.begin(); run != m_mails.end();) {
        const auto end = std::find_if_not(run, m_mails.end(), isOrdered);
        std::ranges::sort(run, end, std::greater(), place);
        run = std::find_if(end, m_mails.end(), isOrdered);
    }
}

std::string MailStore::getMapContent(std::int32_t id) const {
    return records::orEmpty(records::at(m_bodies, id));
}
