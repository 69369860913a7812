#include "ui/lists/MyScrollview.h"

#include "ui/lists/MenuPress.h"

void MyScrollview::touchMoved(const engine::Touch& touch) {
    if (!isTracking()) return;
    // A button in the content stays pressed for as long as the touch may still be a click.
    if (!MenuPress::isClick(touch)) startDragging(touch);
    if (getViewRect().contains(touch.location)) setOffset(offset() + dragOf(touch));
}
