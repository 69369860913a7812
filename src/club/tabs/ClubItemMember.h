// The members tab: the club's members, head first, of whom the head or vice-head selects one to act on.
#pragma once

#include <vector>

#include "club/ClubRecords.h"
#include "club/tabs/ClubTable.h"

class ClubItemMember : public ClubTable {
public:
    explicit ClubItemMember(engine::Size size) : ClubTable(size) {}

    void refreshData(std::vector<stClubGamerInfo> members);
    /// Opens the confirm of that kind for the selected member; nothing without one.
    void showWarn(enumClubTipType kind);

    int cellCount(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    void setRowSelected(engine::Node& row, bool selected) override;

    std::vector<stClubGamerInfo> m_rows;
};
