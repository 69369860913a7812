/*
 * Keeps definitions and statuses in one map by id, where whichever comes first creates the entry.
 */
#include "state/activity/AchievementStore.h"

#include "state/Records.h"

const AchieveInfo* AchievementStore::getAchieveByID(int id) const {
    return records::at(m_achievements, id);
}

void AchievementStore::addAchieve(const AchieveInfo& achievement) {
    const AchieveInfo* stored = getAchieveByID(achievement.achieveid);
    // The stored status must be read before the assignment below, which overwrites the whole
    // entry.
    const AchieveStatus status = stored ? stored->status : achievement.status;
    m_achievements[achievement.achieveid] = achievement;
    setAchieveStatus(achievement.achieveid, status);
}

void AchievementStore::setAchieveStatus(int id, AchieveStatus status) {
    AchieveInfo& achievement = m_achievements[id];
    achievement.achieveid = id;
    achievement.status = status;
}
