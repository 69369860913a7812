// The users of the stand-in platform. A stand-in server seats its bots under these ids, so that they have profiles.
#pragma once

#include <cstdint>
#include <string_view>

namespace People {

enum class Relation { Stranger, Nearby, Friend, FriendWithoutGame };

struct Person {
    std::string_view id;
    std::string_view nickname;
    int sex;  ///< 0 man, 1 woman.
    int age;
    std::string_view signText;
    std::int64_t chips;
    Relation relation = Relation::Stranger;
};

inline constexpr std::string_view kOwnCity = "上海";
inline constexpr Person kOwn{"vorn1000", "新手玩家", 0, 28, "每一手都是新的开始", 100'000};

inline constexpr Person kOthers[] = {
    {"vorn1001", "江南小雨", 1, 24, "好牌不怕晚", 1'286'000, Relation::Friend},
    {"vorn1002", "老船长", 0, 52, "稳字当头", 8'420'000, Relation::Friend},
    {"vorn1003", "一对小二", 0, 31, "小牌也有春天", 356'000, Relation::Friend},
    {"vorn1004", "红桃皇后", 1, 29, "猜猜我的底牌", 23'750'000, Relation::Friend},
    {"vorn1005", "阿杰", 0, 26, "周末约一桌", 98'500, Relation::Friend},
    {"vorn1006", "薄荷糖", 1, 22, "刚学会，请多关照", 42'000, Relation::Nearby},
    {"vorn1007", "河牌猎人", 0, 35, "不到最后一张不死心", 5'130'000, Relation::Nearby},
    {"vorn1008", "云淡风轻", 1, 38, "输赢都是风景", 764'000, Relation::Nearby},
    {"vorn1009", "大熊", 0, 33, "全下是一种态度", 2'045'000, Relation::Nearby},
    {"vorn1010", "月下独酌", 0, 44, "耐心比运气可靠", 126'800'000, Relation::Nearby},
    {"vorn1011", "小鹿", 1, 25, "今天手气不错", 615'000},
    {"vorn1012", "北方的风", 0, 40, "位置就是一切", 3'390'000},
    {"vorn1013", "柠檬茶", 1, 27, "只玩好牌", 188'000},
    {"vorn1014", "石头", 0, 36, "沉默是金", 940'000},
    {"vorn1015", "夜猫子", 0, 23, "再来最后一手", 71'000},
    {"vorn1016", "紫罗兰", 1, 32, "同花是我的幸运牌", 15'260'000},
    {"vorn1017", "王同学", 0, 27, "在路上", 0, Relation::FriendWithoutGame},
    {"vorn1018", "晓晓", 1, 26, "爱生活，爱旅行", 0, Relation::FriendWithoutGame},
};

/// The dealer who hosts the area's highest tables. She plays at none of them.
inline constexpr Person kDealer{"vorn1090", "荷官小美", 1, 24, "祝各位好运", 3'600'000};

}  // namespace People
