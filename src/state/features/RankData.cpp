#include "state/features/RankData.h"

#include "engine/core/Clock.h"
#include "engine/io/JsonValue.h"

namespace {

constexpr int kFreshSeconds = 180;

/// A key that is absent leaves its field as it is.
void readPlayer(const engine::JsonValue& json, RankData::RankDataStruct& row) {
    row.vornid = json["vornid"].text(row.vornid);
    row.charid = json["charid"].text(row.charid);
    row.nickname = json["nickname"].text(row.nickname);
    row.score = json["score"].text(row.score);
}

}  // namespace

bool RankData::Ranking::isFresh() const {
    return fetchTime != 0 && engine::Clock::unixSeconds() - fetchTime <= kFreshSeconds;
}

RankData* RankData::sharedRankData() {
    static auto* instance = new RankData;
    return instance;
}

int RankData::storeReply(const engine::JsonValue& reply) {
    const engine::JsonValue self = reply["self"];
    readPlayer(self, ownRow);
    ownRow.faceid = self["faceid"].text(ownRow.faceid);
    ownRow.rank = static_cast<int>(self["rank"].integer(ownRow.rank));

    const std::int64_t type = reply["opetype"].integer();
    if (type >= 0 && type < std::ssize(m_rankings)) {
        Ranking& stored = m_rankings[type];
        stored.ownRow = ownRow;
        stored.rows.clear();
        RankDataStruct row;
        for (const auto& entry : reply["data"].items()) {
            readPlayer(entry, row);
            row.faceid = entry["faceid"].text();
            stored.rows.push_back(row);
        }
    }
    return static_cast<int>(type);
}
