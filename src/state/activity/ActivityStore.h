// The rewards of the activities, and how far the player has come with each.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proto/Rewards.h"
#include "state/activity/GameActivity.h"

class ActivityStore {
public:
    using Items = std::vector<GameActivityProperty>;

    static constexpr std::int32_t kNoCardParty = -1;

    /// Of a hands-played or login item.
    struct Progress {
        int count = 0;
        int target = 0;
        bool claimed = false;
        bool claimable = false;
    };

    bool hasActivityConfig() const { return !m_itemsByActivity.empty(); }
    void setCardPartyName(std::string_view name) { m_cardPartyName = name; }
    Items& getGameCardPartyActivity() { return m_cardPartyItems; }
    /// Null for an activity without items.
    Items* getGameActivityVec(const ActivityInfo& activity);
    /// A stored item of the same id, and outside the card party of the same room type, takes the new one's prize and
    /// rules and keeps what the server has said of it. Any other item is appended.
    void addGameActivity(const GameActivityProperty& item, const ActivityInfo& activity);

    /// The next three are about an item of the card party. `leftaward` may be Proto::kAwardsUnchanged.
    /// Posts Event::CardPartyItemChanged; an unknown item is appended instead.
    void setGameActivityStatus(int id, std::uint16_t progress, ActivityStatus status, std::uint32_t leftaward);
    void setGameActivityWinners(const Proto::ListView<Proto::stActivityWinners>& winners);
    /// Posts Event::CardPartyItemChanged.
    void setGameActivityClaimed(int id, std::string_view ownPlatformId);

    const Proto::stGetLogonsInfoS& getActivityLoginInfo() const { return m_loginDays; }
    void setActivityLoginInfo(const Proto::stGetLogonsInfoS& info) { m_loginDays = info; }
    const Proto::stGetPlayRoundSInfoS& getActivityPlayRoundSInfo() const { return m_handsPlayed; }
    void setActivityPlayRoundSInfo(const Proto::stGetPlayRoundSInfoS& info) { m_handsPlayed = info; }
    Progress getActivityProgress(const GameActivityProperty& item) const;

    /// How many items of all activities wait to be claimed.
    int claimableActivityCount() const;
    bool hasActivityComplete() const { return claimableActivityCount() > 0; }

    const std::optional<Proto::stLoginReward>& getLoginRewardInfo() const { return m_loginReward; }
    void setLoginRewardInfo(const Proto::stLoginReward& reward) { m_loginReward = reward; }

    /// From the room server's last report on the card party.
    std::int32_t cardPartyId = kNoCardParty;

private:
    GameActivityProperty* cardPartyItem(int id);

    std::optional<std::string> m_cardPartyName;
    Items m_cardPartyItems;
    std::map<std::string, Items> m_itemsByActivity;
    Proto::stGetLogonsInfoS m_loginDays;
    Proto::stGetPlayRoundSInfoS m_handsPlayed;
    std::optional<Proto::stLoginReward> m_loginReward;
};
