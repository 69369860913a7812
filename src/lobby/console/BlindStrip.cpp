/*
 * Offers small blinds as the choices of a snapping table and animates the cell in focus. The
 * choice's number is the index into m_blinds, so the list is stored before reloadChoices() makes
 * cells from it.
 */
#include "lobby/console/BlindStrip.h"

#include "lobby/RoomTerms.h"
#include "lobby/console/CScoreViewCell.h"

namespace {

constexpr float kFocusX = 160;
constexpr float kLabelY = 25;
constexpr float kRestBeforeFocus = 0.3f;
constexpr float kNudgeSeconds = 0.18f;
constexpr std::string_view kNudgeTimer = "nudge";

}  // namespace

BlindStrip::BlindStrip(engine::Size size, const Style& style)
    : SnappingTable({.view = size, .cellWidth = style.cellWidth, .focusX = kFocusX}), m_style(style) {
    setName("blindStrip");
}

void BlindStrip::setBlinds(std::vector<std::uint32_t> smallBlinds) {
    m_blinds = std::move(smallBlinds);
    reloadChoices(static_cast<int>(m_blinds.size()));
}

std::uint32_t BlindStrip::focusedBlind() const {
    const auto choice = currentChoice();
    // 0 stands for an empty strip.
    return choice ? m_blinds[*choice] : 0;
}

void BlindStrip::nudge(float distance) {
    if (timers().isScheduled(kNudgeTimer)) return;
    // The empty timer serves as a lock: further nudges are dropped for the 0.18 seconds that the
    // glide lasts.
    timers().after(kNudgeTimer, kNudgeSeconds, [] {});
    setOffset(clamped({offset().x + distance, 0}), kNudgeSeconds);
}

engine::Ref<engine::Node> BlindStrip::cellFor(int choice) {
    // The arguments reach only a newly made cell; a spare keeps its own and just gets the new
    // text.
    const auto cell = reusableCell<CScoreViewCell>(engine::Point{m_style.labelX, kLabelY}, m_style.widestLabel);
    cell->onInitControl(RoomTerms::blindsText(m_blinds[choice], m_style.digits));
    return cell;
}

void BlindStrip::resting(float secondsAtRest, float frameSeconds) {
    // Until the strip has rested for 0.3 seconds the focus is null, which sends every cell out of
    // focus.
    animateCells(secondsAtRest >= kRestBeforeFocus ? currentCell() : nullptr, frameSeconds);
}

void BlindStrip::animateCells(const engine::Node* focused, float seconds) {
    for (const auto& [index, node] : cellsInView()) {
        // The cast holds because cellFor() makes no other kind of cell, and blanks never enter
        // cellsInView().
        auto& cell = static_cast<CScoreViewCell&>(*node);
        &cell == focused ? cell.onFocusIn() : cell.onFocusOut();
        cell.updateScoreView(seconds);
    }
}
