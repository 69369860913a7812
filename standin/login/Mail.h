// The player's mailbox: a few mails of both types, read and unread, with and without something to claim; and the
// bodies that the web server gives for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proto/Social.h"

namespace standin {

inline constexpr std::uint16_t kChipsProp = 1;
/// A prop that the catalogue does not know.
inline constexpr std::uint16_t kUnknownProp = 55;

std::vector<Proto::tMail> standingMails();
/// As many plain mails, for paging.
std::vector<Proto::tMail> manyMails(int count);
/// The text of a mail, which may be empty; none for a mail that does not exist.
std::optional<std::string> mailBody(std::int32_t mailID);

}  // namespace standin
