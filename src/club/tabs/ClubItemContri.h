// The contributions tab: the four amounts a member may give to the club's pool, and what each earns.
#pragma once

#include <vector>

#include "club/ClubRecords.h"
#include "club/tabs/ClubTable.h"

class ClubItemContri : public ClubTable {
public:
    ClubItemContri(std::vector<stClubContriInfo> options, engine::Size size);

    /// Opens the confirm of the selected option, or asks for one.
    void showWarn();

    int cellCount(engine::TableView&) override { return static_cast<int>(m_options.size()); }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    void setRowSelected(engine::Node& row, bool selected) override;

    std::vector<stClubContriInfo> m_options;
};
