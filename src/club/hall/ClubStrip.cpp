#include "club/hall/ClubStrip.h"

ClubStrip::ClubStrip(engine::Size viewSize, engine::Ref<engine::Node> container)
    : ScrollView(viewSize, std::move(container), Direction::Horizontal) {}

void ClubStrip::touchEnded(const engine::Touch& touch) {
    const bool wasDragging = isDragging();
    ScrollView::touchEnded(touch);
    // The page's glide stops the coasting that the drag has just begun.
    if (wasDragging && onSwiped) onSwiped(touch.location.x - touch.start.x);
}
