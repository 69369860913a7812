/*
 * Hands touches on a boxless layer to onClickblack() and lets them through, and maps directions to
 * anchor points.
 */
#include "ui/base/DialogLayer.h"

#include <array>

bool DialogLayer::touchBegan(const engine::Touch& touch) {
    if (getBackGround()) return Dialog::touchBegan(touch);
    onClickblack();
    return false;
}

engine::Point getAnchorPointByDirection(DialogLayer::Direction direction) {
    static constexpr std::array<engine::Point, 9> kAnchors{
        {{0.5f, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}};
    // A negative value turns huge here and, like 9, gives the centre.
    const auto index = static_cast<std::size_t>(direction);
    return kAnchors[index < kAnchors.size() ? index : 0];
}
