/*
 * Holds the table rules as rows that each cover a range of room ids, and answers questions about a
 * room by finding its row. Rows come from the room configuration through hasRequest and one at a
 * time through addData, and both append to the same list. Questions about chips go through
 * rulesOf, which gives an empty row for an unknown room, so they need no null check.
 */
#include "state/rooms/TableDataManager.h"

#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "state/config/ConfigFile.h"

namespace {

constexpr std::uint32_t kDefaultMaxMulti = 200;
constexpr std::uint32_t kDefaultMinMulti = 40;

TableData readRow(const engine::XmlElement& room) {
    const auto number = [&](const char* attribute) { return room.number<std::uint32_t>(attribute); };
    // The three flags depend on whether the attribute is present, not on its value: allIn="0" sets
    // the flag as well.
    TableData row{
        .allIn = room.has("allIn"),
        .hasPreChip = room.has("preChip"),
        .blood = room.has("blood"),
        .capacity = room.number<std::uint8_t>("capacity"),
        .preChip = number("preChip"),
        .maxMulti = number("maxMulti"),
        .minMulti = number("minMulti"),
        .blindper = number("blindper"),
        .bloodChip = number("bloodchip"),
        .bloodPreChip = number("bloodPreChip"),
        .minLeaveChip = number("minLeaveChip"),
        .maxLeaveChip = number("maxLeaveChip"),
        .minChip = number("minChip"),
    };
    // A missing attribute and a written 0 are treated alike. Only configured rows get these
    // defaults; a row from addData keeps what its caller set.
    if (row.maxMulti == 0) row.maxMulti = kDefaultMaxMulti;
    if (row.minMulti == 0) row.minMulti = kDefaultMinMulti;

    const std::string range = room.text("id");
    // An id of "101-200" covers rooms 101 to 200. Text that does not split into exactly two parts,
    // such as "101", leaves both ids at their initial values, and a part that does not begin with
    // a number becomes 0.
    if (const auto ids = StringTool::split(range, "-"); ids.size() == 2) {
        row.firstRoomID = engine::leadingNumber<std::uint32_t>(ids[0]).value_or(0);
        row.lastRoomID = engine::leadingNumber<std::uint32_t>(ids[1]).value_or(0);
    }
    return row;
}

}  // namespace

TableDataManager* TableDataManager::getIntance() {
    static auto* instance = new TableDataManager;
    return instance;
}

void TableDataManager::request() const {
    ConfigFile::kRooms.request();
}

void TableDataManager::hasRequest(std::string_view body) {
    for (const auto& room : ConfigFile::kRooms.parse(body).children("Room")) {
        const TableData& row = m_rows.emplace_back(readRow(room));
        engine::log::debug("hasRequest ROOMID:{} {} all?:{:d}", row.firstRoomID, row.lastRoomID, row.allIn);
    }
}

void TableDataManager::addData(const TableData& row) {
    engine::log::debug("ADDDATA ROOMID:{} {} all?:{:d}", row.firstRoomID, row.lastRoomID, row.allIn);
    m_rows.push_back(row);
}

const TableData* TableDataManager::getTableData(std::uint32_t roomId) const {
    // Both ends belong to the range, which lets a row with equal ids cover a single room.
    return records::find(m_rows,
                         [&](const TableData& row) { return row.firstRoomID <= roomId && roomId <= row.lastRoomID; });
}

TableData TableDataManager::rulesOf(std::uint32_t roomId) const {
    return records::orEmpty(getTableData(roomId));
}

bool TableDataManager::isPreChipTable(std::uint32_t roomId) const {
    const auto* passwordRoom = DataManager::sharedDataManager()->roomList.getPwdRoomInfo(roomId);
    // The password room list is asked as well because it is replaced with each answer, while a row
    // added for the room earlier stays. If the ante was 0 then and is 50 now, the list still gives
    // true.
    return rulesOf(roomId).hasPreChip || (passwordRoom && passwordRoom->ante != 0);
}

bool TableDataManager::isSpecial(std::uint32_t roomId) const {
    return isAllinTable(roomId) || isSingled(roomId) || isPreChipTable(roomId);
}

bool TableDataManager::isLostMoneyFromBlood(std::uint32_t roomId, std::int64_t chips) const {
    const TableData rules = rulesOf(roomId);
    // The lower limit is included and the upper is not: with 100 and 500, 100 and 499 chips pass
    // but 500 do not. Equal limits hold for no amount.
    return rules.minLeaveChip <= chips && chips < rules.maxLeaveChip;
}

int TableDataManager::getClientRoomID(std::uint32_t roomId) const {
    // CRoomListData::GenerateRoomDetailData registers a room when its details arrive; a room
    // without an entry gives 0.
    return records::orEmpty(records::at(m_clientRoomIds, roomId));
}
