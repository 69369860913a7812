/*
 * Lays cells end to end along one distance, counted from the top or the left, and converts between
 * it and the container's offset. reload() sums the source's cell sizes into m_starts, on which the
 * later lookups and placements rest. scrolled() then compares the window with those starts,
 * retires the cells that have left and asks the source for those that are missing. Retired cells
 * wait in m_spares, from which the source can take them while it builds a cell.
 */
#include "engine/widgets/TableView.h"

#include "engine/widgets/Control.h"

namespace engine {
namespace {

// Searches the whole subtree, as a button may lie deep within a cell. Nodes that are no Control
// are merely passed through.
bool holdsPressedControl(const Node& node) {
    const auto* control = dynamic_cast<const Control*>(&node);
    return (control && control->isPressed()) ||
           std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return holdsPressedControl(*child); });
}

}  // namespace

TableView::TableView(Source* source, Size viewSize, Direction direction)
    : ScrollView(viewSize, nullptr, direction), m_source(source) {
    container()->setSize(viewSize);
}

// The callers pass the window's top-left corner as {0, height()} - offset(). In a view 300 high
// over content 1000 high, an offset of -600 puts that corner at y 900, so the distance is 100;
// offsetFor(100) leads back to -600.
float TableView::distanceOf(Point inContainer) const {
    return isVertical() ? container()->height() - inContainer.y : inContainer.x;
}

Point TableView::offsetFor(float distance) const {
    return isVertical() ? Point{0, height() - container()->height() + distance} : Point{-distance, 0};
}

// With starts 0, 50, 120, a distance of 49 gives 0 and 50 gives 1. Points off the list give -1
// before it and cellCount() from its end on, so callers must limit the result or look it up with
// cellInView().
int TableView::indexAt(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(m_starts, distance) - m_starts.begin()) - 1;
}

void TableView::reload() {
    // Measured before the container is resized: a vertical offset depends on the content's height,
    // so the old offset would show another place in the new list.
    const float scrolledBy = distanceOf(Point{0, height()} - offset());
    // Comes before the cells are retired, so that the source can still find the highlighted one
    // through cellInView().
    releaseTouchedCell();
    while (!m_cells.empty()) retireCell(m_cells.begin()->first);

    m_starts.resize(1);
    for (int index = 0, count = m_source->cellCount(*this); index < count; ++index) {
        const Size cell = m_source->cellSize(*this, index);
        m_starts.push_back(m_starts.back() + (isVertical() ? cell.height : cell.width));
    }
    container()->setSize(isVertical() ? Size{width(), m_starts.back()} : Size{m_starts.back(), height()});
    setOffset(clamped(offsetFor(scrolledBy)));
}

// The old cell joins the spares before the source is asked, so it may be filled again for the same
// index.
void TableView::refreshCell(int index) {
    if (!m_cells.contains(index)) return;
    retireCell(index);
    showCell(index);
}

Node* TableView::cellInView(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void TableView::scrollToIndex(int index, float seconds) {
    setOffset(clamped(offsetFor(m_starts[std::clamp(index, 0, cellCount())])), seconds);
}

void TableView::scrolled() {
    const float start = distanceOf(Point{0, height()} - offset());
    const float end = start + (isVertical() ? height() : width());
    const int first = std::max(0, indexAt(start));
    // A cell that begins exactly at the window's end is not in view: with cells of 50 and a window
    // from 0 to 100, the last is 1, not 2. In an empty table last is -1, and every cell is
    // retired.
    const int last = std::min(cellCount() - 1, indexAt(std::nextafter(end, start)));

    while (!m_cells.empty() && m_cells.begin()->first < first) retireCell(m_cells.begin()->first);
    while (!m_cells.empty() && m_cells.rbegin()->first > last) retireCell(m_cells.rbegin()->first);
    // The source's data may have shrunk since the last reload.
    for (int index = first; index <= last && index < m_source->cellCount(*this); ++index) {
        if (!m_cells.contains(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    const Ref<Node> cell = m_source->cellAt(*this, index);
    // An index without a cell stays out of m_cells, so the source is asked for it again at the
    // next scroll.
    if (!cell) return;
    cell->setAnchor({});
    // Cells run down while y runs up, so a vertical cell's bottom edge is counted from the list's
    // end. For heights 50 and 70, cell 0 lies at 70 and cell 1 at 0.
    cell->setPosition(isVertical() ? Point{0, m_starts.back() - m_starts[index + 1]} : Point{m_starts[index], 0});
    m_cells[index] = cell;
    container()->addChild(cell);
}

// The index must be in m_cells. The local reference keeps the node alive between leaving the map
// and joining the spares.
void TableView::retireCell(int index) {
    const Ref<Node> cell = m_cells.extract(index).mapped();
    cell->detach();
    m_spares.push_back(cell);
    // A source that makes its cells afresh never takes the spares back.
    constexpr std::size_t kMostSpares = 32;
    // The spare that has waited longest goes first.
    if (m_spares.size() > kMostSpares) m_spares.erase(m_spares.begin());
}

bool TableView::touchBegan(const Touch& touch) {
    if (!canSlide) return containsWorldPoint(touch.location);
    // Read before the base class handles the touch, which may stop the movement.
    const bool wasMoving = isMoving();
    if (!ScrollView::touchBegan(touch)) return false;

    // A touch that stops the list, or that a button in the cell has taken, picks no cell.
    const int index = indexAt(distanceOf(container()->toLocal(touch.location)));
    const Node* cell = cellInView(index);
    if (cell && !wasMoving && !holdsPressedControl(*cell)) {
        m_touchedCell = index;
        m_source->cellHighlighted(*this, index, true);
    }
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    ScrollView::touchMoved(touch);
    if (isDragging()) releaseTouchedCell();
}

void TableView::touchEnded(const Touch& touch) {
    // A drag has already cleared the cell in touchMoved(), so only a touch that stayed put yields
    // an index. The source hears of the tap last, when the highlight and the scrolling are done
    // with.
    const std::optional<int> index = releaseTouchedCell();
    ScrollView::touchEnded(touch);
    if (index && containsWorldPoint(touch.location)) m_source->cellTouched(*this, *index);
}

void TableView::touchCancelled(const Touch& touch) {
    // Off the stage, the highlight is forgotten without calling the source.
    if (isOnStage()) releaseTouchedCell();
    m_touchedCell.reset();
    ScrollView::touchCancelled(touch);
}

std::optional<int> TableView::releaseTouchedCell() {
    const std::optional<int> index = std::exchange(m_touchedCell, std::nullopt);
    if (index) m_source->cellHighlighted(*this, *index, false);
    return index;
}

}  // namespace engine
