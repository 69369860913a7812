/*
 * Acts as its own source and watches its offset in every frame. update() tells the subclass
 * whether the table rests on a choice or moves, and glides to the nearest choice once it has come
 * to a stop elsewhere. Choices and cells are numbered apart: cell index = choice + blanks.
 */
#include "lobby/SnappingTable.h"

namespace {

constexpr int kIdleFramesBeforeSnap = 4;
constexpr float kSnapSeconds = 0.15f;

}  // namespace

SnappingTable::SnappingTable(const Geometry& geometry)
    : TableView(this, geometry.view, Direction::Horizontal), m_geometry(geometry) {
    timers().everyFrame("snap", [this](float seconds) { update(seconds); });
}

std::optional<int> SnappingTable::currentChoice() const {
    if (m_choices == 0) return std::nullopt;
    return choiceNearest(offset().x);
}

void SnappingTable::showChoiceAt(int offset) {
    if (m_choices > 0) setOffset({offsetOf(offset == 0 ? 0 : choiceNearest(offset)), 0});
}

void SnappingTable::reloadChoices(int count) {
    m_choices = count;
    reload();
}

engine::Node* SnappingTable::currentCell() const {
    const auto choice = currentChoice();
    return choice ? cellInView(*choice + m_geometry.blanks) : nullptr;
}

engine::Ref<engine::Node> SnappingTable::cellAt(TableView&, int index) {
    // Blank cells come out below 0 or beyond the last choice. They get no node, only their space.
    const int choice = index - m_geometry.blanks;
    return choice >= 0 && choice < m_choices ? cellFor(choice) : nullptr;
}

void SnappingTable::update(float seconds) {
    const float x = offset().x;
    // The exchange stores this frame's x for the next one; a step of up to 1 unit counts as still.
    const bool isStill = std::abs(x - std::exchange(m_lastX, x)) <= 1 && !isDragging();
    if (m_choices == 0) return;

    const float target = offsetOf(choiceNearest(x));
    if (isStill && x == target) {
        // The time is added after the call, so the first frame at rest reports 0.
        resting(m_secondsAtRest, seconds);
        m_secondsAtRest += seconds;
        m_idleFrames = 0;
        return;
    }
    m_secondsAtRest = 0;
    moving(seconds);
    m_idleFrames = isDragging() ? 0 : m_idleFrames + 1;
    // Needs five frames in a row without a drag, the latest of them still. The count then
    // restarts, which gives the glide time to move off.
    if (isStill && m_idleFrames > kIdleFramesBeforeSnap) {
        setOffset({target, 0}, kSnapSeconds);
        m_idleFrames = 0;
    }
}

// Needs at least one choice, or the clamp's bounds would be reversed. With focusX 160, cells of
// 100 and one blank, an offset of -130 gives 2.9, rounded to cell 3, which is choice 2;
// offsetOf(2) is -140.
int SnappingTable::choiceNearest(float offset) const {
    const auto index = static_cast<int>(std::lround((m_geometry.focusX - offset) / m_geometry.cellWidth));
    return std::clamp(index - m_geometry.blanks, 0, m_choices - 1);
}

float SnappingTable::offsetOf(int choice) const {
    return m_geometry.focusX - m_geometry.cellWidth * (choice + m_geometry.blanks);
}
