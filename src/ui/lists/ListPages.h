// The paging of a long list in a scroll view: twenty rows a page, a cell "上一页" above the rows of every page but the
// first and a cell "下一页" below them while more rows follow.
#pragma once

#include <functional>

#include "ui/lists/CallBackScrollView.h"

class ListPages {
public:
    static constexpr int kRowsPerPage = 20;
    static constexpr float kPageCellHeight = 90;
    /// The cell indexes of the two page cells; a row's cell index is its list index.
    static constexpr int kPreviousPage = -1;
    static constexpr int kNextPage = -2;

    /// Puts the row of that list index into the view; `belowPageCell` when a page cell stands above the page's rows.
    using AddRow = std::function<void(int index, bool belowPageCell)>;

    int page() const { return m_page; }

    /// Draws the page of a list of `size` rows into `scroll`, page cells as wide as `width`, and shows it. A list that
    /// has shrunk since the page was chosen shows its last page. `onClick` hears the cell index of a tapped page cell.
    void draw(CallBackScrollView& scroll, int size, float width, const std::function<void(int)>& onClick,
              const AddRow& addRow);
    /// Turns the page for a tap on a page cell: -1 back, 1 forward, 0 for a row or a cell that leads nowhere.
    int turn(int index, int size);

private:
    int m_page = 0;
};
