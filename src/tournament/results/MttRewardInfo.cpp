/*
 * Turns the results service's JSON text into rows and supplies the order in which they are listed.
 * parseMttRewards reads each item, cuts its strings to their byte limits and passes the award text
 * through readMttAward to readPrize, which yields a zero prize for a malformed piece instead of
 * failing the whole answer.
 */
#include "tournament/results/MttRewardInfo.h"

#include "common/text/Encoding.h"
#include "common/text/StringTool.h"
#include "engine/core/Numbers.h"
#include "engine/io/JsonValue.h"
#include "state/DataManager.h"

namespace {

/// The longest start of the text within that many bytes that ends between characters.
std::string cutToBytes(std::string_view text, std::size_t bytes) {
    // Here end always lies between two characters. If 62 of 63 bytes are used and a three-byte
    // character follows, next is 65 and the cut stays at 62. A step of zero also ends the loop,
    // which would otherwise never finish.
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + Utilities::getSkipCharLength(text.substr(end));
        if (next > bytes || next == end) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

MttRewardInfo::Prize readPrize(std::string_view text) {
    const auto parts = StringTool::split(text, "_");
    if (parts.size() != 2) return {};
    const auto id = engine::parseNumber<int>(parts[0]);
    const auto count = engine::parseNumber<int>(parts[1]);
    if (!id || !count) return {};
    return {*id, *count};
}

}  // namespace

void readMttAward(std::string_view award, MttRewardInfo& row) {
    const auto pieces = StringTool::split(award, "|");
    // "3_1|5_2" gives prop 3 once and prop 5 twice; pieces after the second are ignored. With a
    // single piece the second prize is reset to zeros, so nothing from an earlier reading remains.
    row.first = readPrize(pieces.empty() ? award : std::string_view(pieces[0]));
    row.second = pieces.size() > 1 ? readPrize(pieces[1]) : MttRewardInfo::Prize{};
}

std::optional<MttRewardAnswer> parseMttRewards(std::string_view json) {
    const auto root = engine::JsonValue::parse(json);
    if (!root) return std::nullopt;
    MttRewardAnswer answer;
    for (const engine::JsonValue& item : root->items()) {
        MttRewardInfo row;
        row.rank = static_cast<int>(item["rank"].integer());
        row.account = cutToBytes(item["account"].text(), MttRewardInfo::kAccountBytes);
        row.beginTime = cutToBytes(item["begintime"].text(), MttRewardInfo::kBeginTimeBytes);
        readMttAward(item["award"].text(), row);
        answer.matchId = static_cast<int>(item["matchid"].integer());
        answer.rows.push_back(std::move(row));
    }
    return answer;
}

bool compareRes(const MttRewardInfo& a, const MttRewardInfo& b) {
    // Rows with the same start text belong together and go by rank; timestamps are worked out only
    // when the texts differ.
    if (a.beginTime != b.beginTime) {
        return DataManager::GetTimeStampByStr(a.beginTime) > DataManager::GetTimeStampByStr(b.beginTime);
    }
    return a.rank < b.rank;
}
