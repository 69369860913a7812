#include "app/ScreenTable.h"

#include "engine/scene/Director.h"

ScreenTable& ScreenTable::shared() {
    static ScreenTable table;
    return table;
}

void ScreenTable::add(std::string name, std::function<void()> open) {
    m_screens.insert_or_assign(std::move(name), std::move(open));
}

bool ScreenTable::open(std::string_view name) const {
    const auto known = m_screens.find(name);
    if (known == m_screens.end() || !engine::runningScene()) return false;
    known->second();
    return true;
}

std::vector<std::string> ScreenTable::names() const {
    std::vector<std::string> names;
    for (const auto& [name, open] : m_screens) names.push_back(name);
    return names;
}
