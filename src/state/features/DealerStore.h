// The dealers ("hg") who host the tables, the gifts that they take, and the rankings of gifts given and received.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "proto/Dealer.h"

class DealerStore {
public:
    DealerStore();

    void pushHg(int index, const Proto::dealerInfo& dealer) { m_dealers[index] = dealer; }
    bool isHG(Proto::CharID charId) const;
    /// All zero for a room without a dealer.
    Proto::dealerInfo getHgByRoomID(Proto::RoomID roomId) const;

    /// A type without a name reads as the first ranking and changes none.
    const std::vector<Proto::hgRankItem>& getHgRankList(Proto::DealerRankType type) const { return ranking(type).rows; }
    void pushHgRankList(const Proto::hgRankItem& row, Proto::DealerRankType type);
    void clearHgRankList(Proto::DealerRankType type);
    const Proto::hgRankItem& getOwnHgRank(Proto::DealerRankType type) const { return ranking(type).ownRow; }
    void setOwnHgRank(const Proto::hgRankItem& row, Proto::DealerRankType type);
    const Proto::hgRankItem& get_selfRankDay() const { return getOwnHgRank(PlayersToday); }
    void set_selfRankDay(const Proto::hgRankItem& row) { setOwnHgRank(row, PlayersToday); }
    const Proto::hgRankItem& get_hgRankDay() const { return getOwnHgRank(DealersToday); }
    void set_hgRankDay(const Proto::hgRankItem& row) { setOwnHgRank(row, DealersToday); }
    const Proto::hgRankItem& get_selfRankMon() const { return getOwnHgRank(PlayersThisMonth); }
    void set_selfRankMon(const Proto::hgRankItem& row) { setOwnHgRank(row, PlayersThisMonth); }
    const Proto::hgRankItem& get_hgRankMon() const { return getOwnHgRank(DealersThisMonth); }
    void set_hgRankMon(const Proto::hgRankItem& row) { setOwnHgRank(row, DealersThisMonth); }

    const std::vector<Proto::hgCfgItem>& hgExpTypes() const { return m_gifts; }
    /// Stores the value in ten thousands, in place of that of the same key. Keys outside 10 to 101 are no gifts.
    void pushHgExpType(const Proto::hgCfgItem& item);

    std::uint16_t get_hgTime() const { return m_dealerTime; }
    void set_hgTime(std::uint16_t time) { m_dealerTime = time; }

private:
    using enum Proto::DealerRankType;

    struct Ranking {
        std::vector<Proto::hgRankItem> rows;
        Proto::hgRankItem ownRow;
    };

    const Ranking& ranking(Proto::DealerRankType type) const;

    std::map<int, Proto::dealerInfo> m_dealers;
    std::map<Proto::DealerRankType, Ranking> m_rankings;
    std::vector<Proto::hgCfgItem> m_gifts;
    std::uint16_t m_dealerTime = 0;
};
