#include "standin/login/Tasks.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

/// By task id, from 1; as the client's texts of the rewards say.
constexpr std::array<Chips, 17> kRewards{200,  500, 1000, 2000, 300, 1000, 3000, 800, 1000,
                                         1000, 300, 500,  300,  500, 500,  800,  5000};

/// By achievement id, from 1.
constexpr std::array<Chips, 5> kAchievementRewards{5000, 50'000, 1000, 20'000, 1'000'000};

constexpr std::array<ActivityReward, 3> kLoginRewards{{{1, 1, 0, 2000}, {2, 3, 0, 5000}, {3, 7, 0, 15'000}}};
constexpr std::array<ActivityReward, 2> kHandsRewards{{{1, 10, 3, 3000}, {2, 50, 3, 10'000}}};

}  // namespace

const ActivityReward* loginDayReward(int days) {
    const auto* found = std::ranges::find(kLoginRewards, days, &ActivityReward::goal);
    return found == kLoginRewards.end() ? nullptr : found;
}

const ActivityReward* handsPlayedReward(int roomType, int hands) {
    const auto* found = std::ranges::find_if(kHandsRewards, [&](const ActivityReward& reward) {
        return reward.roomType == roomType && reward.goal == hands;
    });
    return found == kHandsRewards.end() ? nullptr : found;
}

Proto::stGetLogonsInfoS standingLoginDays() {
    Proto::stGetLogonsInfoS days;
    days.days = 5;
    days.claimed[0] = 1;
    days.claimed[1] = 1;
    return days;
}

Proto::stGetPlayRoundSInfoS standingHandsPlayed() {
    Proto::stGetPlayRoundSInfoS hands;
    hands.types3And4.rounds[0] = 12;
    return hands;
}

std::vector<Proto::questItem> standingTasks() {
    // In the order the server keeps them, which is not the order the task centre shows.
    return {
        {.taskID = 1, .target = 1, .progress = 1, .state = 1},
        {.taskID = 2, .target = 10, .progress = 4},
        {.taskID = 5, .target = 1, .progress = 1},
        {.taskID = 3, .target = 30, .progress = 4},
        {.taskID = 11, .target = 1, .progress = 0},
        {.taskID = 12, .target = 1, .progress = 1},
        {.taskID = 14, .target = 1, .progress = 0},
        {.taskID = 16, .target = 1, .progress = 0},
    };
}

Chips taskReward(int taskID) {
    if (taskID < 1 || taskID > static_cast<int>(kRewards.size())) return 0;
    return kRewards[static_cast<std::size_t>(taskID - 1)];
}

Chips achievementReward(int achieveID) {
    if (achieveID < 1 || achieveID > static_cast<int>(kAchievementRewards.size())) return 0;
    return kAchievementRewards[static_cast<std::size_t>(achieveID - 1)];
}

}  // namespace standin
