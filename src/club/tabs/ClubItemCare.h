// The requests tab: who has asked to join, each with an accept and a refuse button. Only the rows in view answer.
#pragma once

#include <vector>

#include "club/ClubRecords.h"
#include "club/tabs/ClubTable.h"

class ClubItemCare : public ClubTable {
public:
    ClubItemCare(std::vector<stClubGamerCare> requests, engine::Size size);

    void refreshData(std::vector<stClubGamerCare> requests);

    int cellCount(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    void setRowSelected(engine::Node&, bool) override {}
    void enableRowsInView();

    std::vector<stClubGamerCare> m_rows;
};
