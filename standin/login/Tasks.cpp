#include "standin/login/Tasks.h"

#include <array>

namespace standin {

namespace {

/// By task id, from 1; as the client's texts of the rewards say.
constexpr std::array<Chips, 17> kRewards{200,  500, 1000, 2000, 300, 1000, 3000, 800, 1000,
                                         1000, 300, 500,  300,  500, 500,  800,  5000};

/// By achievement id, from 1.
constexpr std::array<Chips, 5> kAchievementRewards{5000, 50'000, 1000, 20'000, 1'000'000};

}  // namespace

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
