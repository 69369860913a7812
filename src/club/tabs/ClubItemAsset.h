// The assets tab: the members again, one of whom the head or vice-head selects to hand club assets to.
#pragma once

#include <vector>

#include "club/ClubRecords.h"
#include "club/tabs/ClubTable.h"

class ClubItemAsset : public ClubTable {
public:
    ClubItemAsset(std::vector<stClubGamerInfo> members, engine::Size size);

    void refreshData(std::vector<stClubGamerInfo> members);
    /// Opens the allocation for the selected member, or asks for one.
    void showWarn();

    int cellCount(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    void setRowSelected(engine::Node& row, bool selected) override;

    std::vector<stClubGamerInfo> m_rows;
};
