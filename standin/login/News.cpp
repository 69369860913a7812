/*
 * Supplies the announcement board's notices and the broadcast lines, and packs a list of notices
 * into one message. Titles and paragraphs are both wrapped as XML elements on the way out, so a
 * Notice holds bare text.
 */
#include "standin/login/News.h"

#include "proto/Social.h"

namespace standin {
namespace {

constexpr std::string_view kBroadcasts[] = {
    "恭喜玩家 河牌之王 在大师场拿到同花顺，赢得88万金币！",
    "金币用完也别急，每天可以领取5次救济金。",
    "用建房卡开一间密码房，约上好友来一局吧！",
    "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
};

// The text lands inside a quoted attribute unescaped, so it must hold no double quote, ampersand
// or opening angle bracket.
std::string paragraph(std::string_view text) {
    return fmt::format(R"(<t size="24" color="255,244,214" text="{}"/>)", text);
}

}  // namespace

std::vector<Notice> standingNotices() {
    return {
        {"欢迎入座", {"欢迎来到 Veziv Hold'em！", "点击快速开始，马上为您找到合适的牌桌。"}, "welcome.jpg"},
        {"绿色游戏公约", {"游戏金币仅供娱乐，不能兑换现金。", "发现伙牌行为请及时举报，一经查实将封停账号。"}, ""},
        {"周末锦标赛", {"每周六晚八点，锦标赛大厅准时开赛。", "冠军独得百万金币，报名从周五开始。"}, "tournament.jpg"},
    };
}

Message noticeList(const std::vector<Notice>& notices) {
    std::vector<Proto::stSystemBBSEx> entries;
    for (const Notice& notice : notices) {
        std::string body;
        for (const std::string& text : notice.paragraphs) body += paragraph(text);
        Proto::stSystemBBSEx& entry = entries.emplace_back();
        // Counted after the entry is added, so the ids run from 1 in list order.
        entry.noticeID = static_cast<std::int32_t>(entries.size());
        entry.title = paragraph(notice.title);
        entry.body = body;
        entry.picture = notice.picture;
    }
    return Proto::pack(Proto::stSystemBBSListS(), entries);
}

std::string_view routineBroadcast(std::size_t number) {
    // With four lines, number 5 gives 5 % 4 = 1, the second line.
    return kBroadcasts[number % std::size(kBroadcasts)];
}

}  // namespace standin
