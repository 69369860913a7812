/*
 * Keeps the club membership of the player's own character and the club settings by level.
 */
#include "state/features/ClubStore.h"

#include "state/Records.h"

void ClubStore::setMyClubInfo(const Proto::stMyClubMemeberS& membership) {
    // Memberships of other characters are ignored, so m_ownRole must be filled in first.
    if (membership.charID == m_ownRole.charID) m_membership = membership;
}

void ClubStore::addClubCfgVec(const stClubConfigInfo& row) {
    records::put(m_clubLevels, &stClubConfigInfo::level, row.level, row);
}

stClubConfigInfo ClubStore::getClubConfig(std::uint32_t level) const {
    return records::orEmpty(records::find(m_clubLevels, &stClubConfigInfo::level, level));
}
