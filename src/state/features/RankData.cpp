/*
 * Turns JSON replies into rows and files them under the ranking that the reply names. storeReply
 * leaves fetchTime alone, so isFresh depends on the requester setting it.
 */
#include "state/features/RankData.h"

#include "engine/core/Clock.h"
#include "engine/io/JsonValue.h"

namespace {

constexpr int kFreshSeconds = 180;

/// A key that is absent leaves its field at the default: a row never shows what its neighbour or an older reply had.
RankData::RankDataStruct readPlayer(const engine::JsonValue& json) {
    RankData::RankDataStruct row;
    // Each field passes its own default as the fallback, so a row without "faceid" keeps "100".
    row.vornid = json["vornid"].text(row.vornid);
    row.charid = json["charid"].text(row.charid);
    row.nickname = json["nickname"].text(row.nickname);
    row.score = json["score"].text(row.score);
    row.faceid = json["faceid"].text(row.faceid);
    row.rank = static_cast<int>(json["rank"].integer(row.rank));
    return row;
}

}  // namespace

bool RankData::Ranking::isFresh() const {
    // A request made exactly 180 seconds ago still counts as fresh; at 181 it does not.
    return fetchTime != 0 && engine::Clock::unixSeconds() - fetchTime <= kFreshSeconds;
}

RankData* RankData::sharedRankData() {
    static auto* instance = new RankData;
    return instance;
}

int RankData::storeReply(const engine::JsonValue& reply) {
    ownRow = readPlayer(reply["self"]);

    const std::int64_t type = reply["opetype"].integer();
    // The number comes from the reply and becomes an array index, so only 0 to 3 may pass.
    if (type >= 0 && type < std::ssize(m_rankings)) {
        Ranking& stored = m_rankings[type];
        stored.ownRow = ownRow;
        stored.rows.clear();
        for (const auto& entry : reply["data"].items()) {
            stored.rows.push_back(readPlayer(entry));
        }
    }
    return static_cast<int>(type);
}
