// The VIP levels, and what each known player has towards them: master score and bought gold.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

/// A level is reached by either range; the ends are not included.
struct VipInfo {
    std::uint32_t lv = 0;
    std::uint64_t starScore = 0;
    std::uint64_t endScore = 0;
    std::uint64_t starChip = 0;
    std::uint64_t endChip = 0;
};

class VipStore {
public:
    /// Requests the levels unless they are held.
    void onRequestVipConfig() const;
    void pushVipData(std::string_view xml);
    const std::vector<VipInfo>& vipLevels() const { return m_levels; }

    void setMasterScore(std::uint32_t charId, std::uint64_t score) { m_players[charId].masterScore = score; }
    std::uint64_t getMasterScore(std::uint32_t charId) const { return creditOf(charId).masterScore; }
    void setBuyGold(std::uint32_t charId, std::uint64_t gold) { m_players[charId].boughtGold = gold; }
    std::uint64_t getBuyGold(std::uint32_t charId) const { return creditOf(charId).boughtGold; }
    /// An index into the levels.
    int getVipLevByCharid(std::uint32_t charId) const;

    std::uint64_t get_masterScoreNow() const { return m_ownNow.masterScore; }
    void set_masterScoreNow(std::uint64_t score) { m_ownNow.masterScore = score; }
    std::uint64_t get_buyGoldNow() const { return m_ownNow.boughtGold; }
    void set_buyGoldNow(std::uint64_t gold) { m_ownNow.boughtGold = gold; }
    /// The own progress in percent, 100 for each level.
    float getVipProgressBycharid() const;

    /// The membership on the Vorn platform.
    int get_vornType() const { return m_vornType; }
    void set_vornType(int type) { m_vornType = type; }
    int get_vornLev() const { return m_vornLevel; }
    void set_vornLev(int level) { m_vornLevel = level; }

private:
    struct Credit {
        std::uint64_t masterScore = 0;
        std::uint64_t boughtGold = 0;
    };

    Credit creditOf(std::uint32_t charId) const;

    std::vector<VipInfo> m_levels;
    std::map<std::uint32_t, Credit> m_players;
    Credit m_ownNow;
    int m_vornType = 0;
    int m_vornLevel = 0;
};
