/*
 * Draws one page of a list and keeps the page number between draws. draw() first fits the number
 * to the current size and then rebuilds the view. turn() only changes the number, so a caller must
 * call draw() again to show the new page.
 */
#include "ui/lists/ListPages.h"

#include <algorithm>

#include "ui/lists/RankPageCell.h"

void ListPages::draw(CallBackScrollView& scroll, int size, float width, const std::function<void(int)>& onClick,
                     const AddRow& addRow) {
    scroll.setVisible(false);
    // With 45 rows the last page is 44 / 20 = 2, which holds rows 40 to 44. An empty list gives -1
    // / 20 = 0, so page 0 without rows or page cells.
    m_page = std::clamp(m_page, 0, std::max(0, (size - 1) / kRowsPerPage));
    const int first = m_page * kRowsPerPage;
    const int rows = std::min(kRowsPerPage, size - first);
    scroll.clearList();
    const engine::Size cellSize{width, kPageCellHeight};
    const auto addPageCell = [&](int index, int title, std::string_view text) {
        const auto cell = RankPageCell::create();
        cell->setData(title, text);
        scroll.addClickCell(cell, index, cellSize, [onClick, index](engine::MenuItem&) { onClick(index); });
    };
    const bool previous = rows >= 1 && m_page >= 1;
    if (previous) addPageCell(kPreviousPage, 0, "上一页");
    for (int index = first; index < first + rows; ++index) addRow(index, previous);
    if (first + kRowsPerPage < size) addPageCell(kNextPage, 1, "下一页");
    scroll.scrollToTop();
    // The cell "上一页" waits just above the view.
    if (m_page >= 1) scroll.setOffset(scroll.offset() + engine::Point{0, kPageCellHeight});
    scroll.enableTouches({.swallows = false, .watchesChildren = true});
    scroll.setVisible(true);
}

int ListPages::turn(int index, int size) {
    // With 45 rows, page 2 has no next page, since 3 * 20 is not below 45.
    const int step = index == kPreviousPage && m_page > 0                       ? -1
                     : index == kNextPage && (m_page + 1) * kRowsPerPage < size ? 1
                                                                                : 0;
    m_page += step;
    return step;
}
