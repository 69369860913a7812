// A menu of tabs. The open tab is the one item that is disabled.
#pragma once

#include "engine/widgets/Menu.h"

class Tab : public engine::Menu {
public:
    static engine::Ref<Tab> create(std::initializer_list<engine::Ref<engine::MenuItem>> items = {});

    /// The first tab that is added opens, unless setFirstDisable(true) came before.
    void addTab(engine::Ref<engine::MenuItem> item);
    void removeTab(engine::MenuItem* item);
    void setFirstDisable(bool disable) { m_firstDisable = disable; }
    void setDefSelected(std::size_t index);
    /// Leaves no tab open.
    void clear() { open(nullptr); }
    engine::MenuItem* currentTab() const { return m_current; }

    void touchEnded(const engine::Touch& touch) override;

private:
    void open(engine::MenuItem* item);
    engine::MenuItem* tabAt(std::size_t index) const;

    engine::Weak<engine::MenuItem> m_current;
    bool m_firstDisable = false;
};
