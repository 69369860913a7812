#include "state/features/MailStore.h"

#include "state/Records.h"

MailProperty* MailStore::getMail(std::int32_t id) {
    return records::find(m_mails, &MailProperty::id, id);
}

int MailStore::unReadmailNum() const {
    return static_cast<int>(std::ranges::count(m_mails, MailState::Unread, &MailProperty::state));
}

void MailStore::addMail(const MailProperty& mail) {
    records::put(m_mails, &MailProperty::id, mail.id, mail);
}

void MailStore::deleteMail(std::int32_t id) {
    records::erase(m_mails, &MailProperty::id, id);
}

void MailStore::reOrderMail() {
    const auto isOrdered = [](const MailProperty& mail) { return mail.type <= 1; };
    const auto place = [](const MailProperty& mail) {
        return std::pair(mail.type, static_cast<std::uint32_t>(mail.id));
    };
    for (auto run = m_mails.begin(); run != m_mails.end();) {
        const auto end = std::find_if_not(run, m_mails.end(), isOrdered);
        std::ranges::sort(run, end, std::greater(), place);
        run = std::find_if(end, m_mails.end(), isOrdered);
    }
}

std::string MailStore::getMapContent(std::int32_t id) const {
    return records::orEmpty(records::at(m_bodies, id));
}
