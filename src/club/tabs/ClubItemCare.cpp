/*
 * Lists join requests whose rows are answered by their own buttons, not by selecting a row. On
 * each scroll it works out which rows are in view and enables the buttons of those alone.
 */
#include "club/tabs/ClubItemCare.h"

#include "club/tabs/ClubCareCell.h"

using namespace engine;

namespace {

constexpr int kRowTag = 102;
/// With this many rows some lie out of view, and their buttons must not take a touch through the table's edge.
constexpr int kRowsInView = 4;

}  // namespace

// The false turns selection off in ClubTable, so touching a row marks nothing.
ClubItemCare::ClubItemCare(std::vector<stClubGamerCare> requests, Size size) : ClubTable(size, false) {
    table().onScrolled = [this] { enableRowsInView(); };
    refreshData(std::move(requests));
}

void ClubItemCare::refreshData(std::vector<stClubGamerCare> requests) {
    m_rows = std::move(requests);
    reloadRows();
}

Ref<Node> ClubItemCare::cellAt(TableView&, int index) {
    const auto row = make<ClubCareCell>();
    row->setTag(kRowTag);
    row->setPorperty(m_rows[static_cast<std::size_t>(index)]);
    prepareRow(*row, index);
    return row;
}

void ClubItemCare::enableRowsInView() {
    // Up to four rows fit without scrolling, so their buttons keep the enabled state each cell
    // starts with.
    if (static_cast<int>(m_rows.size()) <= kRowsInView) return;
    const float rowHeight = kRowSize.height;
    const float hidden = table().container()->height() - kRowsInView * rowHeight;
    // Gives the index of the uppermost row in view, rounded to the nearest row by the added half
    // height. With 10 rows of height h, hidden is 6h: an offset of 6h in size gives row 0, 2h
    // gives row 4, and 0 gives row 6.
    const int top = static_cast<int>((std::abs(std::abs(table().offset().y) - hidden) + rowHeight / 2) / rowHeight);
    for (const auto& [index, cell] : table().cellsInView()) {
        // Four rows from top on are enabled, so top 4 leaves rows 4 to 7 live and turns off any
        // other cell the table still holds.
        static_cast<ClubCareCell&>(*cell).setBtnState(index >= top && index <= top + kRowsInView - 1);
    }
}
