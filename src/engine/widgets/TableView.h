// A scrolling list that keeps only the cells in view and reuses the others. Cells run from the top, or from the left.
#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView : public ScrollView {
public:
    /// Usually the screen that holds the table, which therefore outlives it.
    class Source {
    public:
        virtual int cellCount(TableView& table) = 0;
        virtual Size cellSize(TableView& table, int index) = 0;
        /// Fills a cell for `index`, best one from table.reusableCell().
        virtual Ref<Node> cellAt(TableView& table, int index) = 0;
        virtual void cellTouched(TableView&, int /*index*/) {}
        virtual void cellHighlighted(TableView&, int /*index*/, bool /*highlighted*/) {}

    protected:
        ~Source() = default;
    };

    /// Empty until the first reload().
    TableView(Source* source, Size viewSize, Direction direction = Direction::Vertical);

    /// Asks the source anew, keeping the distance scrolled from the first cell as far as the new content allows.
    void reload();
    /// Asks anew for one cell, when it is in view.
    void refreshCell(int index);

    /// A cell that has scrolled out of view, or a new one made from `args`.
    template <class Cell, class... Args>
    Ref<Cell> reusableCell(Args&&... args) {
        const Ref<Cell> spare = spareCell<Cell>();
        return spare ? spare : make<Cell>(std::forward<Args>(args)...);
    }

    /// Null when no cell of that kind has scrolled out of view.
    template <class Cell>
    Ref<Cell> spareCell() {
        for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
            if (Ref<Cell> cell = dynamic_cast<Cell*>(spare->get())) {
                m_spares.erase(spare);
                return cell;
            }
        }
        return nullptr;
    }

    /// By index.
    const std::map<int, Ref<Node>>& cellsInView() const { return m_cells; }
    Node* cellInView(int index) const;
    int cellCount() const { return static_cast<int>(m_starts.size()) - 1; }
    /// Scrolls until that cell is the first in view, or as near to it as the content allows.
    void scrollToIndex(int index, float seconds = 0);

    /// While false, a touch on the table is taken and does nothing.
    void set_canSlide(bool slide) { canSlide = slide; }
    bool get_canSlide() const { return canSlide; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void scrolled() override;
    /// Ends the highlight and returns the cell that had it.
    std::optional<int> releaseTouchedCell();
    Source* source() const { return m_source; }

private:
    bool isVertical() const { return direction() != Direction::Horizontal; }
    /// How far along the list a point of the container lies.
    float distanceOf(Point inContainer) const;
    Point offsetFor(float distance) const;
    int indexAt(float distance) const;
    void showCell(int index);
    void retireCell(int index);

    Source* m_source;
    std::vector<float> m_starts{0};  // Where each cell begins along the list, and last the list's length.
    std::map<int, Ref<Node>> m_cells;
    std::vector<Ref<Node>> m_spares;
    std::optional<int> m_touchedCell;
    bool canSlide = true;
};

}  // namespace engine
