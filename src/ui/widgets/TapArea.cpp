/*
 * Turns a touch into a tap if it stays inside the area and hardly moves. s_pressed is shared by
 * all areas, and release is the one way a press ends.
 */
#include "ui/widgets/TapArea.h"

#include <cmath>

namespace {

constexpr float kLongestDrift = 10;  // In x and in y.

}  // namespace

TapArea::TapArea(engine::Size size, std::function<void()> onTap) : m_onTap(std::move(onTap)) {
    setSize(size);
    enableTouches();
}

bool TapArea::touchBegan(const engine::Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    // A second finger, on this area or another, cancels the first press and starts none itself.
    if (s_pressed) {
        s_pressed->release();
        return false;
    }
    s_pressed = this;
    if (onPressed) onPressed(true);
    return true;
}

void TapArea::touchEnded(const engine::Touch& touch) {
    const engine::Point drift = touch.location - touch.start;
    const bool isStill = std::abs(drift.x) <= kLongestDrift && std::abs(drift.y) <= kLongestDrift;
    // release() comes first so that the press ends even when the touch is no tap.
    if (release() && isStill && isShowing() && containsWorldPoint(touch.location)) m_onTap();
}

bool TapArea::release() {
    if (s_pressed != this) return false;
    s_pressed = nullptr;
    if (onPressed) onPressed(false);
    return true;
}
