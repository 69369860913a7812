/*
 * The menu is enabled only while touchBegan() runs, so it takes a press only through begin(). A
 * release 20 or more from the start cancels the press instead of activating the item.
 */
#include "ui/lists/MenuPress.h"

MenuPress::MenuPress(engine::Ref<engine::Menu> menu) : m_menu(menu ? menu : engine::make<engine::Menu>()) {
    m_menu->setEnabled(false);
}

void MenuPress::begin(const engine::Touch& touch) {
    m_menu->setEnabled(true);
    m_menu->touchBegan(touch);
    m_menu->setEnabled(false);
}

void MenuPress::move(const engine::Touch& touch) {
    m_menu->touchMoved(touch);
}

void MenuPress::end(const engine::Touch& touch) {
    if (isClick(touch)) return m_menu->touchEnded(touch);
    cancel(touch);
}

void MenuPress::cancel(const engine::Touch& touch) {
    m_menu->touchCancelled(touch);
}
