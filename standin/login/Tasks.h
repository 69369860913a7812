// The player's daily tasks: some claimable, some under way, some claimed; and the chips that each task and each
// achievement pays.
#pragma once

#include <vector>

#include "proto/Rewards.h"
#include "standin/world/Person.h"

namespace standin {

std::vector<Proto::questItem> standingTasks();
/// What a claim of the task credits; 0 for a task that the stand-in does not know.
Chips taskReward(int taskID);
/// The chips of an achievement, as the site's list of them says.
Chips achievementReward(int achieveID);

}  // namespace standin
