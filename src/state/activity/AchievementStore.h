// The achievements: their definitions from the downloaded file and their status from the server, in either order.
#pragma once

#include <cstdint>
#include <map>
#include <string>

enum class AchieveStatus { Claimable = 0, Claimed = 1, Open = 2 };

/// What an achievement's progress counts.
enum class AchieveType { None = 0, Chips = 1, HandsPlayed = 2 };

struct AchieveInfo {
    int achieveid = 0;
    AchieveStatus status = AchieveStatus::Open;
    AchieveType type = AchieveType::None;
    std::string des;
    std::string img;
    std::uint64_t num = 0;  ///< The target.
    std::string title_img;
    std::string name;
    std::string hasReceiveDes;  ///< Shown when the reward can be claimed.
};

class AchievementStore {
public:
    const std::map<int, AchieveInfo>& getAchieve() const { return m_achievements; }
    const AchieveInfo* getAchieveByID(int id) const;

    /// An achievement that is stored already keeps its status.
    void addAchieve(const AchieveInfo& achievement);
    void setAchieveStatus(int id, AchieveStatus status);

protected:
    void clearAchievements() { m_achievements.clear(); }

private:
    std::map<int, AchieveInfo> m_achievements;
};
