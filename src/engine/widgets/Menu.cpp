#include "engine/widgets/Menu.h"

namespace engine {

void Menu::arrangeInRow(float gap) {
    float total = -gap;
    for (const Ref<Node>& item : children()) total += item->box().width + gap;
    float x = -total / 2;
    for (const Ref<Node>& item : children()) {
        const float width = item->box().width;
        item->setPosition({x + width * item->anchor().x, 0});
        x += width + gap;
    }
}

MenuItem* Menu::itemAt(Point world) const {
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->touchArea().contains(item->toLocal(world))) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (m_tracking || !m_enabled || !isShowing()) return false;
    press(itemAt(touch.location));
    m_tracking = m_pressed != nullptr;
    return m_tracking;
}

void Menu::touchMoved(const Touch& touch) {
    if (m_tracking) press(itemAt(touch.location));
}

void Menu::touchEnded(const Touch&) {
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
