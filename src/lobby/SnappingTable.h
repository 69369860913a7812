// A horizontal table whose cells are choices between blank ones. Let go, it settles with a choice in focus.
#pragma once

#include <optional>

#include "engine/widgets/TableView.h"

class SnappingTable : public engine::TableView, private engine::TableView::Source {
public:
    struct Geometry {
        engine::Size view;
        float cellWidth = 0;
        float focusX = 0;  ///< Where the cell in focus begins.
        int blanks = 1;    ///< Before the choices, and again after them.
    };

    /// The choice nearest to the focus; nothing without any.
    std::optional<int> currentChoice() const;
    /// Puts the choice nearest to a remembered offset in focus at once; for 0, the first.
    void showChoiceAt(int offset);
    int wholeOffset() const { return static_cast<int>(offset().x); }

protected:
    explicit SnappingTable(const Geometry& geometry);

    void reloadChoices(int count);
    /// Null when it is out of view.
    engine::Node* currentCell() const;

    virtual engine::Ref<engine::Node> cellFor(int choice) = 0;
    /// One of these two is called in every frame.
    virtual void resting(float secondsAtRest, float frameSeconds) = 0;
    virtual void moving(float frameSeconds) = 0;

private:
    int cellCount(TableView&) override { return m_choices + 2 * m_geometry.blanks; }
    engine::Size cellSize(TableView&, int) override { return {m_geometry.cellWidth, height()}; }
    engine::Ref<engine::Node> cellAt(TableView&, int index) override;

    void update(float seconds);
    int choiceNearest(float offset) const;
    float offsetOf(int choice) const;

    Geometry m_geometry;
    int m_choices = 0;
    float m_lastX = 0;
    float m_secondsAtRest = 0;
    int m_idleFrames = 0;
};
