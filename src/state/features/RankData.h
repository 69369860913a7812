// The game's own leaderboards, as the web service last sent them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class JsonValue;
}

/// The numbers are the "opetype" of the web service.
enum class RankType { Chips = 0, Weekly = 1, Charm = 2, Tournament = 3 };

/// Among whom a ranking is drawn up.
enum class RankTypeTag { Area = 0, Friends = 1, World = 2 };

class RankData {
public:
    struct RankDataStruct {
        std::string vornid;
        std::string charid;
        std::string nickname;
        std::string score;
        std::string faceid = "100";
        int rank = 0;  ///< Only the own row has it.
        int sex = 1;   ///< 0 for the girl's head frame.
    };

    struct Ranking {
        std::int64_t fetchTime = 0;  ///< When it was last requested, in wall-clock seconds; 0 for never.
        std::vector<RankDataStruct> rows;
        RankDataStruct ownRow;

        /// Whether it was requested too recently to be requested again.
        bool isFresh() const;
    };

    static RankData* sharedRankData();

    Ranking& ranking(RankType type) { return m_rankings.at(static_cast<std::size_t>(type)); }
    /// Stores a successful reply and gives its "opetype". Of a type that is unknown only the own row is kept.
    int storeReply(const engine::JsonValue& reply);

    /// From the last reply, or from the ranking that was last shown.
    RankDataStruct ownRow;
    RankType currentType = RankType::Chips;

private:
    std::array<Ranking, 4> m_rankings;
};
