/*
 * Works out VIP standing from two amounts, master score and bought gold, either of which is enough
 * for a level. pushVipData fills the table of levels, and the two lookups walk it from the highest
 * index down. The level by character id reads m_players, while the own progress reads the separate
 * m_ownNow, so setting one does not change the other. Until the table is filled both lookups give
 * 0.
 */
#include "state/player/VipStore.h"

#include "state/Records.h"
#include "state/config/ConfigFile.h"

namespace {

constexpr std::size_t kMaxLevels = 4;
constexpr float kPercentPerLevel = 100;

/// Having nothing lies in no range, not even one that starts at 0.
bool liesIn(std::uint64_t value, std::uint64_t start, std::uint64_t end) {
    return value != 0 && start <= value && value < end;
}

float progress(int level, std::uint64_t value, std::uint64_t end) {
    // Measured from zero, not from the start of the range: index 1 with 150 of 200 gives 100 + 75
    // = 175. The callers check liesIn first, so end is above value and cannot be 0.
    return level * kPercentPerLevel + kPercentPerLevel * value / end;
}

}  // namespace

void VipStore::onRequestVipConfig() const {
    if (m_levels.empty()) ConfigFile::kVipLevels.request();
}

void VipStore::pushVipData(std::string_view xml) {
    const auto root = ConfigFile::kVipLevels.parse(xml);
    if (!root) return;
    m_levels.clear();  // Two requests may be under way at once.
    for (const auto& row : root.children("vipLV")) {
        if (m_levels.size() == kMaxLevels) break;
        const auto amount = [&](const char* attribute) { return row.number<std::uint64_t>(attribute); };
        m_levels.push_back({row.number<std::uint32_t>("lv"), amount("starScore"), amount("endScore"),
                            amount("starChip"), amount("endChip")});
    }
}

VipStore::Credit VipStore::creditOf(std::uint32_t charId) const {
    return records::orEmpty(records::at(m_players, charId));
}

int VipStore::getVipLevByCharid(std::uint32_t charId) const {
    const auto [score, gold] = creditOf(charId);
    for (int i = static_cast<int>(m_levels.size()) - 1; i >= 0; --i) {
        const VipInfo& level = m_levels[i];
        // Having passed the end of a range counts too, which covers gaps between levels: with
        // ranges 0 to 100 and 200 to 300, a score of 150 misses index 1 but gives index 0.
        if (score >= level.endScore || gold >= level.endChip || liesIn(gold, level.starChip, level.endChip) ||
            liesIn(score, level.starScore, level.endScore)) {
            return i;
        }
    }
    return 0;
}

float VipStore::getVipProgressBycharid() const {
    if (m_levels.empty()) return 0;
    const auto [score, gold] = m_ownNow;
    const VipInfo& top = m_levels.back();
    // The start of the top level already counts as full progress: 400 with four levels.
    if (score >= top.starScore || gold >= top.starChip) return m_levels.size() * kPercentPerLevel;

    for (int i = static_cast<int>(m_levels.size()) - 1; i >= 0; --i) {
        const VipInfo& level = m_levels[i];
        if (liesIn(score, level.starScore, level.endScore)) return progress(i, score, level.endScore);
        if (liesIn(gold, level.starChip, level.endChip)) return progress(i, gold, level.endChip);
    }
    return 0;
}
