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

/// A prize of the login activity or of the hands-played one, as the site's activity file lists it.
struct ActivityReward {
    int id = 0;
    int goal = 0;  ///< Days logged in, or hands played.
    int roomType = 0;
    Chips chips = 0;
};
/// Null for a count of days that no prize asks for.
const ActivityReward* loginDayReward(int days);
const ActivityReward* handsPlayedReward(int roomType, int hands);
/// Five days logged in, the prizes of one and three days claimed; twelve hands in room type 3.
Proto::stGetLogonsInfoS standingLoginDays();
Proto::stGetPlayRoundSInfoS standingHandsPlayed();

}  // namespace standin
