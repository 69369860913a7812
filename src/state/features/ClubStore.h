// The player's club membership, and what each club level allows.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/Club.h"
#include "proto/Role.h"

struct stClubConfigInfo {
    std::uint32_t level = 0;
    std::uint32_t memberCap = 0;
    std::uint32_t upgradeAssets = 0;  ///< Needed to reach this level, as is the activity.
    std::uint32_t upgradeActivity = 0;
    std::uint32_t upkeep = 0;
    std::uint32_t assetCap = 0;
};

class ClubStore {
public:
    explicit ClubStore(const Proto::stRoleMainData& ownRole) : m_ownRole(ownRole) {}

    const Proto::stMyClubMemeberS& getMyClubInfo() const { return m_membership; }
    /// Ignores the membership of anybody else.
    void setMyClubInfo(const Proto::stMyClubMemeberS& membership);

    const std::vector<stClubConfigInfo>& clubLevels() const { return m_clubLevels; }
    /// Replaces the row of the same level.
    void addClubCfgVec(const stClubConfigInfo& row);
    /// All zero for a level without a row.
    stClubConfigInfo getClubConfig(std::uint32_t level) const;

private:
    const Proto::stRoleMainData& m_ownRole;
    Proto::stMyClubMemeberS m_membership;
    std::vector<stClubConfigInfo> m_clubLevels;
};
