// The products that the shop pays for by their place in a table.
#pragma once

#include <cstdint>
#include <string_view>

// One product of the shop. The texts are views, so an entry must be made from text that outlives
// it, as the literals below do.
struct PayInfo {
    std::string_view name;
    std::string_view productId;
    std::uint32_t value;  ///< Yuan.
};

// An entry is addressed by its position, so reordering changes what an index buys: index 1 here is
// com.quisel.game.qelt.15 for 6 yuan. The numbers that end the ids do not follow the order of the
// table.
inline constexpr PayInfo stProducts[] = {
    {"羊年礼包", "com.quisel.game.qelt.36", 666}, {"巧克力", "com.quisel.game.qelt.15", 6},
    {"冰饮", "com.quisel.game.qelt.21", 12},      {"咖啡", "com.quisel.game.qelt.16", 30},
    {"啤酒", "com.quisel.game.qelt.17", 68},      {"葡萄酒", "com.quisel.game.qelt.18", 198},
    {"鸡尾酒", "com.quisel.game.qelt.19", 328},   {"雪茄", "com.quisel.game.qelt.20", 648},
    {"X.O", "com.quisel.game.qelt.30", 1000},
};

inline constexpr PayInfo stCards[] = {
    {"绿钻套餐", "com.quisel.game.qelt.27", 6},   {"蓝钻套餐", "com.quisel.game.qelt.26", 30},
    {"红钻套餐", "com.quisel.game.qelt.25", 68},  {"银钻套餐", "com.quisel.game.qelt.24", 198},
    {"金钻套餐", "com.quisel.game.qelt.23", 328}, {"黑金钻套餐", "com.quisel.game.qelt.28", 648},
    {"首充礼包", "com.quisel.game.qelt.29", 12},
};

inline constexpr PayInfo stProps[] = {
    {"10个大喇叭", "com.quisel.game.qelt.31", 50},
    {"35个大喇叭", "com.quisel.game.qelt.32", 158},
};
