// The player's mails, and the bodies that have been fetched for them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class MailState : std::uint8_t { Unread = 0, Read = 1, Claimed = 2 };

struct MailProperty {
    struct Attachment {
        std::uint16_t propId = 0;
        std::uint32_t amount = 0;
    };

    std::int32_t id = 0;
    std::uint8_t type = 0;                ///< Orders the list, and goes back to the server with the id.
    MailState state = MailState::Unread;  ///< As the server last reported it.
    bool isRead = false;                  ///< Also set when the player opens the mail, before the server knows.
    std::string subject;
    std::string timeText;
    bool hasAttachments = false;
    std::vector<Attachment> attachments;
};

class MailStore {
public:
    const std::vector<MailProperty>& mails() const { return m_mails; }
    MailProperty* getMail(std::int32_t id);
    int unReadmailNum() const;

    /// Replaces the mail of the same id but keeps its attachments, or appends it.
    void addMail(const MailProperty& mail);
    void deleteMail(std::int32_t id);
    void clearMail() { m_mails.clear(); }
    /// Type 1 before type 0, each newest first. A mail of any other type stays where it is, and none passes it.
    void reOrderMail();

    /// The first body of an id stays.
    void insertMailContent(std::int32_t id, std::string_view body) { m_bodies.emplace(id, body); }
    /// Empty both for a body that is empty and for one that has not come.
    std::string getMapContent(std::int32_t id) const;
    bool hasMapContent(std::int32_t id) const { return m_bodies.contains(id); }

private:
    std::vector<MailProperty> m_mails;
    std::map<std::int32_t, std::string> m_bodies;
};
