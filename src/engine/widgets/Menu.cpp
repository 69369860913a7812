/*
 * Lets one touch drive a whole group of items. itemAt() finds the item under the finger, press()
 * moves the selection to it, and touchEnded() activates the one that is still selected.
 */
#include "engine/widgets/Menu.h"

namespace engine {

void Menu::arrangeInRow(float gap) {
    // Starts at minus one gap because the loop adds one too many. Two items of 50 with a gap of 10
    // make 110, so the row starts at -55.
    float total = -gap;
    for (const Ref<Node>& item : children()) total += item->box().width + gap;
    float x = -total / 2;
    for (const Ref<Node>& item : children()) {
        const float width = item->box().width;
        item->setPosition({x + width * item->anchor().x, 0});
        x += width + gap;
    }
}

Node::Aim Menu::aimAt(Point world) const {
    const MenuItem* item = m_enabled ? itemAt(world) : nullptr;
    return item ? item->aimAt(world) : Aim::Missed;
}

MenuItem* Menu::itemAt(Point world) const {
    // An item whose box holds the touch takes it before one that only reaches over that box, whatever their order.
    MenuItem* reaching = nullptr;
    // Goes backwards through the children, so that the last one wins where boxes overlap.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        const Aim aim = item ? item->aimAt(world) : Aim::Missed;
        if (aim == Aim::InBox) return item;
        if (aim == Aim::InReach && !reaching) reaching = item;
    }
    return reaching;
}

bool Menu::touchBegan(const Touch& touch) {
    if (m_tracking || !m_enabled || !isShowing()) return false;
    press(itemAt(touch.location));
    m_tracking = m_pressed != nullptr;
    return m_tracking;
}

void Menu::touchMoved(const Touch& touch) {
    // Off every item this presses nothing, but tracking goes on and the finger can slide back.
    if (m_tracking) press(itemAt(touch.location));
}

void Menu::touchEnded(const Touch&) {
    // release() clears m_pressed, so the item is held here first. It is already deselected when
    // its callback runs.
    const Ref<MenuItem> item = m_pressed.get();
    release();
    if (item && item->isShowing()) item->activate();
}

void Menu::touchCancelled(const Touch&) {
    release();
}

void Menu::press(MenuItem* item) {
    if (item == m_pressed) return;
    if (m_pressed) m_pressed->setSelected(false);
    m_pressed = item;
    if (item) item->setSelected(true);
}

void Menu::release() {
    press(nullptr);
    m_tracking = false;
}

}  // namespace engine
