/*
 * Looks up dealers by room or character, and keeps one ranking per type and the gift list. The
 * constructor creates the four rankings; the writers change one only if the lookup finds it, so a
 * row of another type is dropped, while readers fall back to today's players.
 */
#include "state/features/DealerStore.h"

#include "state/Records.h"

using Proto::DealerRankType;

namespace {
constexpr int kFirstGiftKey = 10;
constexpr int kLastGiftKey = 101;
constexpr std::uint32_t kGiftValueUnit = 10'000;
}  // namespace

DealerStore::DealerStore() {
    for (DealerRankType type : {PlayersToday, DealersToday, PlayersThisMonth, DealersThisMonth}) m_rankings[type] = {};
}

bool DealerStore::isHG(Proto::CharID charId) const {
    return std::ranges::any_of(m_dealers, [&](const auto& entry) { return entry.second.charID == charId; });
}

Proto::dealerInfo DealerStore::getHgByRoomID(Proto::RoomID roomId) const {
    for (const auto& [index, dealer] : m_dealers) {
        // The end is exclusive: with firstRoomID 100 and endRoomID 110, room 109 matches and 110
        // does not. If ranges overlap, the lowest index wins, as the map is ordered by it.
        if (dealer.firstRoomID <= roomId && roomId < dealer.endRoomID) return dealer;
    }
    return {};
}

const DealerStore::Ranking& DealerStore::ranking(DealerRankType type) const {
    // at() finds its entry even in the fallback, because the constructor adds PlayersToday and
    // nothing erases a ranking.
    return m_rankings.at(m_rankings.contains(type) ? type : PlayersToday);
}

void DealerStore::pushHgRankList(const Proto::hgRankItem& row, DealerRankType type) {
    if (Ranking* stored = records::at(m_rankings, type)) stored->rows.push_back(row);
}

void DealerStore::clearHgRankList(DealerRankType type) {
    if (Ranking* stored = records::at(m_rankings, type)) stored->rows.clear();
}

void DealerStore::setOwnHgRank(const Proto::hgRankItem& row, DealerRankType type) {
    if (Ranking* stored = records::at(m_rankings, type)) stored->ownRow = row;
}

void DealerStore::pushHgExpType(const Proto::hgCfgItem& item) {
    if (item.key < kFirstGiftKey || item.key > kLastGiftKey) return;
    // A value of 50,000 is kept as 5.
    const Proto::hgCfgItem gift{.key = item.key, .value = item.value / kGiftValueUnit};
    records::put(m_gifts, &Proto::hgCfgItem::key, gift.key, gift);
}
