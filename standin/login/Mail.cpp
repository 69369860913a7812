/*
 * Builds the mails that wait for a player and supplies their bodies, which are kept apart from the
 * records. A record here gets an id, subject, state and attachments but no text; mailBody finds
 * the text by the id alone. A new standing mail therefore needs an entry in both places under the
 * same id.
 */
#include "standin/login/Mail.h"

#include <fmt/format.h>

namespace standin {
namespace {

/// Its body is empty.
constexpr std::int32_t kEmptyMail = 3;
constexpr std::int32_t kManyMailsFrom = 1000;

Proto::tMail mail(std::int32_t id, std::uint8_t type, std::uint8_t state, std::string_view subject,
                  std::string_view time, std::initializer_list<Proto::tMailAttachment> attachments = {}) {
    Proto::tMail record;
    record.mailID = id;
    record.type = type;
    record.state = state;
    record.subject = subject;
    record.timeText = time;
    record.hasAttachments = attachments.size() > 0;
    // The copy checks no bound, so a list must not be longer than the record's attachment array.
    std::ranges::copy(attachments, record.attachments);
    return record;
}

}  // namespace

std::vector<Proto::tMail> standingMails() {
    // Not in the order that the client shows them.
    return {
        mail(2, 0, 0, "欢迎来到 Veziv Hold'em", "12-20 10:00"),
        mail(6, 1, 0, "新手礼包到账", "12-28 09:30", {{kChipsProp, 5000}, {90, 2}}),
        mail(4, 0, 1, "锦标赛结果通知", "12-25 21:15"),
        mail(kEmptyMail, 0, 0, "维护补偿", "12-24 08:00", {{kChipsProp, 1000}, {kUnknownProp, 1}}),
        mail(5, 1, 2, "首充奖励", "12-22 19:40", {{70, 1}}),
    };
}

// A count of zero or less gives an empty mailbox.
std::vector<Proto::tMail> manyMails(int count) {
    std::vector<Proto::tMail> mails;
    for (int i = 0; i < count; ++i) {
        mails.push_back(mail(kManyMailsFrom + i, 0, 1, fmt::format("第{}封邮件", i + 1), "12-28 12:00"));
    }
    return mails;
}

std::optional<std::string> mailBody(std::int32_t mailID) {
    switch (mailID) {
        case 2: return "亲爱的玩家，欢迎来到 Veziv Hold'em！祝您牌运亨通。";
        case 4: return "您在上周的锦标赛中获得第8名，感谢参与。";
        case kEmptyMail: return "";
        case 5: return "感谢您的首次充值，建房卡已随邮件送达。";
        case 6: return "新手礼包已送达，请领取附件中的金币和大喇叭。";
        default:
            // Reverses the numbering of manyMails: its first mail has id 1000, and 1000 - 1000 + 1
            // gives 1, the number in its subject.
            return mailID >= kManyMailsFrom
                       ? std::optional(fmt::format("这是第{}封邮件。", mailID - kManyMailsFrom + 1))
                       : std::nullopt;
    }
}

}  // namespace standin
