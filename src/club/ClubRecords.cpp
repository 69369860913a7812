/*
 * Turns the text answers of the club services into records, and sends the requests that bring
 * them. The request functions return nothing; each sends its address with a tag, and the answer
 * text is handed to a parser separately. The JSON parsers share rowsOf, which cuts the text into
 * elements, and numberOf and textOf, which read one field with a fallback, so a missing field
 * never fails a whole list. The level table is XML instead and goes straight into the client
 * state.
 */
#include "club/ClubRecords.h"

#include <ctime>

#include "common/config/ServerUrls.h"
#include "common/text/CUrlEncode.h"
#include "common/text/Encoding.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/JsonValue.h"
#include "engine/io/XmlElement.h"
#include "net/CHttpHandle.h"
#include "state/DataManager.h"

namespace clubs {
namespace {

using engine::JsonValue;

/// Every number of the club services comes as decimal text; anything else leaves the field at 0.
std::uint32_t numberOf(const JsonValue& row, std::string_view key) {
    // A JSON number, unlike a string, gives 0 here: "25" is read as 25, but a bare 25 is not. Text
    // that does not start with a number gives 0 too.
    const JsonValue value = row[key];
    if (!value.isString()) return 0;
    return engine::leadingNumber<std::uint32_t>(value.text()).value_or(0);
}

/// Names and introductions may come in GBK.
std::string textOf(const JsonValue& row, std::string_view key) {
    const JsonValue value = row[key];
    return value.isString() ? Utilities::eitherToUTF8(value.text()) : "";
}

// Null, an object without keys and an empty string count as empty. Other values, such as 0 or
// false, are kept as rows.
bool isEmptyElement(const JsonValue& row) {
    return row.isNull() || (row.isObject() && row.keys().empty()) || (row.isString() && row.text().empty());
}

/// The elements up to the first empty one; nothing for a text that is no array.
std::optional<std::vector<JsonValue>> rowsOf(std::string_view text, bool* stoppedEarly = nullptr) {
    // Empty text is no answer at all and passes without a warning, unlike text that does not
    // parse.
    if (text.empty()) return std::nullopt;
    const auto parsed = JsonValue::parse(text);
    if (!parsed) {
        engine::log::warning("a club answer does not parse");
        return std::nullopt;
    }
    std::vector<JsonValue> rows;
    for (const JsonValue& row : parsed->items()) {
        if (isEmptyElement(row)) {
            if (stoppedEarly) *stoppedEarly = true;
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string localTimeOf(const JsonValue& seconds) {
    if (!seconds.isString()) return "";
    // The text holds seconds since 1970. Text without a leading number counts as 0 and so shows
    // the start of 1970 in local time, while a value that is no string shows nothing.
    const auto time = static_cast<std::time_t>(engine::leadingNumber<std::int64_t>(seconds.text()).value_or(0));
    std::tm local{};
    localtime_r(&time, &local);
    // tm_mon counts from 0, hence the 1 added: March is stored as 2 and shown as 03.
    return fmt::format("{:02}-{:02} {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void post(std::string url, std::string_view tag) {
    // The services want a body, and this one is theirs.
    CHttpHandle::shareHttpHandle()->sendPostData(url, tag, "123");
}

}  // namespace

std::optional<ClubList> parseClubList(std::string_view text) {
    ClubList list;
    // The flag is written straight into the result, so the caller learns of a cut list together
    // with the clubs before the cut.
    const auto rows = rowsOf(text, &list.stoppedEarly);
    if (!rows) return std::nullopt;
    for (const JsonValue& row : *rows) {
        // Designated initializers must follow the order of the struct's fields, so a field added
        // there has to be added here in the same place. A missing level reads as 0 and is shown as
        // 1.
        list.clubs.push_back({.clubID = numberOf(row, "id"),
                              .name = textOf(row, "name"),
                              .level = shownLevel(numberOf(row, "level")),
                              .memberCount = numberOf(row, "membn"),
                              .activity = numberOf(row, "booming"),
                              .logo = numberOf(row, "logo"),
                              .declaration = textOf(row, "declaration"),
                              .assets = numberOf(row, "asset"),
                              .head = numberOf(row, "minister"),
                              .viceHead = numberOf(row, "vice_minister"),
                              .autoJoin = numberOf(row, "autojoin"),
                              .autoJoinChips = numberOf(row, "autochip"),
                              .created = textOf(row, "createtime")});
    }
    return list;
}

std::vector<stClubGamerInfo> parseMembers(std::string_view text) {
    std::vector<stClubGamerInfo> members;
    // value_or returns the vector by value, and the loop keeps it alive. It also turns a failed
    // parse into an empty list, so callers cannot tell the two apart.
    for (const JsonValue& row : rowsOf(text).value_or(std::vector<JsonValue>{})) {
        const JsonValue contributed = row["contributed"];
        // isHead and isViceHead are not in the answer and stay false here; whoever knows the
        // club's head and vice head has to set them.
        members.push_back({.charID = numberOf(row, "charid"),
                           .account = textOf(row, "account"),
                           .nickname = textOf(row, "nickname"),
                           .level = shownLevel(numberOf(row, "lvl")),
                           .chips = numberOf(row, "chip"),
                           .clubID = numberOf(row, "clubid"),
                           .contribution = numberOf(row, "contribute"),
                           .lastLogin = localTimeOf(row["logintime"]),
                           .contributedToday = contributed.isNumber() && (contributed.integer() & 0xFF) != 0});
    }
    return members;
}

std::vector<stClubGamerCare> parseJoinRequests(std::string_view text) {
    std::vector<stClubGamerCare> requests;
    for (const JsonValue& row : rowsOf(text).value_or(std::vector<JsonValue>{})) {
        requests.push_back({.charID = numberOf(row, "charid"),
                            .account = textOf(row, "account"),
                            .nickname = textOf(row, "nickname"),
                            .level = shownLevel(numberOf(row, "lvl")),
                            .chips = numberOf(row, "chip")});
    }
    return requests;
}

void readLevels(std::string_view text) {
    if (text.empty()) return;
    const auto root = engine::XmlElement::parse(text, "Root");
    if (!root) return engine::log::warning("the club levels do not parse");
    const auto rows = root.children();
    // Skips whatever stands before the first "club" element. From there on each element is taken
    // without another look at its name; without a "club" element nothing is stored.
    const auto first = std::ranges::find(rows, std::string_view("club"), &engine::XmlElement::name);
    for (auto row = first; row != rows.end(); ++row) {
        clientState().addClubCfgVec({.level = row->number<std::uint32_t>("clubLevel"),
                                     .memberCap = row->number<std::uint32_t>("person"),
                                     .upgradeAssets = row->number<std::uint32_t>("needChip"),
                                     .upgradeActivity = row->number<std::uint32_t>("vitality"),
                                     .upkeep = row->number<std::uint32_t>("maintain"),
                                     .assetCap = row->number<std::uint32_t>("property")});
    }
}

std::vector<stClubContriInfo> contributionOptions() {
    std::vector<stClubContriInfo> options;
    std::uint32_t chips = 10'000;
    // Gives 10,000, 100,000, 1,000,000 and 10,000,000 chips, for 1, 10, 100 and 1,000 points and
    // as much activity. The last step leaves 100,000,000 in chips, which still fits 32 bits.
    for (std::int32_t index = 0; index < 4; ++index, chips *= 10) {
        options.push_back({.index = index, .chips = chips, .points = chips / 10'000, .activity = chips / 10'000});
    }
    return options;
}

std::optional<std::uint32_t> readTypedAmount(std::string_view typed) {
    // The digit check comes first so that a sign, a space or a decimal point is refused, not read
    // in part. "12a" gives nothing, while "0" passes as 0.
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // from_chars refuses what does not fit, where a wrapped number would be sent in its place.
    return engine::parseNumber<std::uint32_t>(typed);
}

// Reads back the id that requestMembers and requestJoinRequests wrote into their addresses, so an
// answer can be matched to its club. The key must stay spelled as it is there:
// "clubreqinfo.php?clubid=42" gives 42.
std::uint32_t clubOfAddress(std::string_view url) {
    constexpr std::string_view kKey = "clubid=";
    const auto at = url.find(kKey);
    if (at == std::string_view::npos) return 0;
    // Reads digits up to the first other character, so parameters after the id do no harm.
    return engine::leadingNumber<std::uint32_t>(url.substr(at + kKey.size())).value_or(0);
}

std::string logoUrl(std::uint32_t logo) {
    return fmt::format("{}/club/head/{}.png", getResBaseUrl(), logo);
}

void requestClubList() {
    post(getConfigUrl() + "clubinfo.php", HttpTag::kClubItems);
}

void requestMembers(std::uint32_t clubID) {
    post(fmt::format("{}clubmembinfo.php?clubid={}", getConfigUrl(), clubID), HttpTag::kClubMembers);
}

void requestJoinRequests(std::uint32_t clubID) {
    post(fmt::format("{}clubreqinfo.php?clubid={}", getConfigUrl(), clubID), HttpTag::kClubCare);
}

void requestLevels() {
    // The level table is a file under the resource address, fetched with a plain GET, while the
    // club services are asked by POST.
    CHttpHandle::shareHttpHandle()->sendGetData(getResBaseUrl() + "/clubLevel.xml", HttpTag::kClubConfig);
}

void checkName(std::string_view name) {
    // The name is encoded because it may hold Chinese characters, or signs such as & that would
    // end the parameter.
    post(getConfigUrl() + "/clubname.php?name=" + Utilities::UrlEncode(name), HttpTag::kClubName);
}

}  // namespace clubs
