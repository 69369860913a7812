/*
 * Keeps the open tab in m_current and disables it, so that it cannot be pressed again until
 * another tab opens. Adding a tab, choosing one by index and tapping one all go through open().
 */
#include "ui/lists/Tab.h"

using namespace engine;

Ref<Tab> Tab::create(std::initializer_list<Ref<MenuItem>> items) {
    const auto tabs = make<Tab>();
    for (const Ref<MenuItem>& item : items) tabs->addTab(item);
    return tabs;
}

void Tab::addTab(Ref<MenuItem> item) {
    addChild(item);
    if (!m_firstDisable && !m_current) open(item);
}

void Tab::removeTab(MenuItem* item) {
    item->removeFromParent();
    if (item == m_current) m_current = tabAt(0);
}

void Tab::setDefSelected(std::size_t index) {
    open(tabAt(index));
}

MenuItem* Tab::tabAt(std::size_t index) const {
    return index < children().size() ? dynamic_cast<MenuItem*>(children()[index].get()) : nullptr;
}

void Tab::open(MenuItem* item) {
    // Enabling comes first, so that opening the current tab again still leaves it disabled.
    if (m_current) m_current->setEnabled(true);
    m_current = item;
    if (item) item->setEnabled(false);
}

void Tab::touchEnded(const Touch& touch) {
    const Ref<MenuItem> item = pressedItem();
    Menu::touchEnded(touch);
    if (item && item->isEnabled()) open(item);
}
