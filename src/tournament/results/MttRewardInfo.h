// One finishing place of a past run of a multi-table tournament, as the results service lists it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MttRewardInfo {
    struct Prize {
        int propId = 0;
        int count = 0;
    };

    /// At most this many bytes of the account and of the run's start are kept, cut between characters.
    static constexpr std::size_t kAccountBytes = 63;
    static constexpr std::size_t kBeginTimeBytes = 31;

    std::string account;
    std::string beginTime;  ///< "MM-DD hh:mm"
    int rank = 0;
    Prize first;
    Prize second;
};

/// The rows of an answer and the match that they are of: that of its last row, 0 for none.
struct MttRewardAnswer {
    int matchId = 0;
    std::vector<MttRewardInfo> rows;
};

/// Nothing when the text is not JSON; no rows when it is not an array.
std::optional<MttRewardAnswer> parseMttRewards(std::string_view json);
/// "3_1|5_2": up to two prizes, each a prop id and a count; a piece that is not two numbers is no prize.
void readMttAward(std::string_view award, MttRewardInfo& row);
/// Later runs first, and within a run the places in order.
bool compareRes(const MttRewardInfo& a, const MttRewardInfo& b);
