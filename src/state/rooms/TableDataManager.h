// The downloaded rules of the rooms, by ranges of room ids.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>

struct TableData {
    std::uint32_t firstRoomID = 0;
    std::uint32_t lastRoomID = 0;  ///< Included.
    bool allIn = false;
    bool hasPreChip = false;
    bool blood = false;
    std::uint8_t capacity = 0;
    std::uint32_t preChip = 0;   ///< The ante.
    std::uint32_t maxMulti = 0;  ///< The carry limits, in blinds.
    std::uint32_t minMulti = 0;
    std::uint32_t blindper = 0;  ///< The percentage that the raise panel applies to the largest bet.
    std::uint32_t bloodChip = 0;
    std::uint32_t bloodPreChip = 0;
    std::uint32_t minLeaveChip = 0;
    std::uint32_t maxLeaveChip = 0;  ///< Not included.
    std::uint32_t minChip = 0;       ///< Needed to sit.
};

class TableDataManager {
public:
    static TableDataManager* getIntance();

    void request() const;
    /// Appends the rows of the downloaded file.
    void hasRequest(std::string_view body);
    void addData(const TableData& row);

    /// The first row whose range holds the room, or null.
    const TableData* getTableData(std::uint32_t roomId) const;

    /// All of these are false for a room without a row.
    bool isAllinTable(std::uint32_t roomId) const { return rulesOf(roomId).allIn; }
    bool isBloodTable(std::uint32_t roomId) const { return rulesOf(roomId).blood; }
    bool isSingled(std::uint32_t roomId) const { return rulesOf(roomId).capacity == 2; }
    bool isPreChipTable(std::uint32_t roomId) const;
    bool isSpecial(std::uint32_t roomId) const;
    bool isLostMoneyFromBlood(std::uint32_t roomId, std::int64_t chips) const;

    /// Numbers the rooms in the order in which their details arrive.
    void addClientRoomID(std::uint32_t roomId) { m_clientRoomIds.emplace(roomId, ++m_lastClientRoomId); }
    int getClientRoomID(std::uint32_t roomId) const;

private:
    TableData rulesOf(std::uint32_t roomId) const;

    std::deque<TableData> m_rows;
    std::map<std::uint32_t, int> m_clientRoomIds;
    int m_lastClientRoomId = 0;
};
