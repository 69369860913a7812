/*
 * Holds the openers in one process-wide map from name to callback and runs the one asked for.
 * Openers may use the running scene without a test of their own, because open turns a request down
 * before calling them while no scene runs.
 */
#include "app/ScreenTable.h"

#include "engine/scene/Director.h"

ScreenTable& ScreenTable::shared() {
    static ScreenTable table;
    return table;
}

void ScreenTable::add(std::string name, std::function<void()> open, Reach reach) {
    m_screens.insert_or_assign(std::move(name), Entry{std::move(open), reach});
}

bool ScreenTable::open(std::string_view name) const {
    const auto known = m_screens.find(name);
    if (known == m_screens.end() || !engine::runningScene()) return false;
    known->second.open();
    return true;
}

std::vector<std::string> ScreenTable::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_screens) names.push_back(name);
    return names;
}

bool ScreenTable::isReachedByButton(std::string_view name) const {
    const auto known = m_screens.find(name);
    return known != m_screens.end() && known->second.reach == Reach::AlsoByButton;
}
