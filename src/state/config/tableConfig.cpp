/*
 * Fetches the master levels and the slot machine settings and answers queries on them. init()
 * sends both requests; the answers arrive as events, and onEventDone passes each text to its
 * loader. A text that does not parse leaves the held data alone. Rows in the container count as
 * loaded and hold back further requests.
 */
#include "state/config/tableConfig.h"

#include "common/events/EventManager.h"
#include "state/Records.h"
#include "state/config/ConfigFile.h"

namespace {

void readSettings(const engine::XmlElement& config, TigerSettings& settings) {
    // The present value serves as the default, so a missing attribute leaves its setting
    // unchanged. The `auto&` lets one lambda read both the int and the float fields.
    const auto read = [&](const char* attribute, auto& value) { value = config.number(attribute, value); };
    read("accelerationSpeed", settings.accelerationSpeed);
    read("maxSpeed", settings.maxSpeed);
    read("tab2Speed", settings.tab2Speed);
    read("tab2TimeStop", settings.tab2TimeStop);
    read("tab2StarMax", settings.tab2StarMax);
    read("tab2Stay", settings.tab2Stay);
    read("tiliPerGo", settings.tiliPerGo);
    read("Tab2Rate1", settings.Tab2Rate1);
    read("Tab2Rate2", settings.Tab2Rate2);
    read("Tab2Rate3", settings.Tab2Rate3);
}

}  // namespace

tableConfig* tableConfig::getInstance() {
    static auto* instance = new tableConfig;
    return instance;
}

void tableConfig::init() {
    // Listening starts before the requests go out, so that no answer can arrive unheard.
    EventManager::sharedEventManager()->addObserver(this);
    tableMasterLevel_request();
    tableTiger_request();
}

void tableConfig::onEventDone(Event id, const EventData& data) {
    if (id == Event::TableMasterLevelsDownloaded) tableMasterLevel_loadData(data.text());
    if (id == Event::SlotMachineConfigDownloaded) tableTiger_loadData(data.text());
}

void tableConfig::tableMasterLevel_request() const {
    if (!tableMasterLevel_isLoaded()) ConfigFile::kMasterLevels.request();
}

void tableConfig::tableMasterLevel_loadData(std::string_view xml) {
    const auto root = ConfigFile::kMasterLevels.parse(xml);
    if (!root) return;
    m_levels.clear();
    for (const auto& row : root.child("level").children()) {
        // The map is keyed by "lv", so a later row with the same number replaces the earlier one.
        m_levels[row.number("lv")] = {row.number("lv"), row.number("needexp"), row.number("star")};
    }
    if (const auto description = root.child("desc")) m_levelDescription = description.content();
}

bool tableConfig::tableMasterLevel_findData(int level, tableMasterLevel& out) const {
    const tableMasterLevel* row = records::at(m_levels, level);
    // `out` stays untouched when the level is missing.
    if (row) out = *row;
    return row != nullptr;
}

// Pays for one level after another out of `total`. If level 0 needs 100 and level 1 needs 200, a
// total of 150 leaves 50 after level 0 and gives level 1 with 50 in it. A total of 400 exceeds
// both and gives level 1 with its full 200.
int tableConfig::tableMasterLevel_getLevelByTotalExp(std::int64_t total, int& inLevel) const {
    int level = 0;
    for (int n = 0; n < std::ssize(m_levels); ++n) {
        const tableMasterLevel* row = records::at(m_levels, n);
        if (!row) continue;
        level = row->lv;
        inLevel = static_cast<int>(std::min<std::int64_t>(total, row->needexp));
        if (total < row->needexp) break;
        total -= row->needexp;
    }
    return level;
}

void tableConfig::tableTiger_request() const {
    if (!tableTiger_isLoaded()) ConfigFile::kSlotMachine.request();
}

void tableConfig::tableTiger_loadData(std::string_view xml) {
    const auto root = ConfigFile::kSlotMachine.parse(xml);
    if (!root) return;
    m_symbols.clear();
    const auto reels = root.child("tab1");
    // The symbols are already cleared here, so a file without "tab1" leaves the table unloaded,
    // and the next tableTiger_request() asks again. The settings keep their values.
    if (!reels) return;
    for (const auto& symbol : reels.children()) {
        m_symbols.push_back(
            {symbol.number("id"), symbol.number<float>("rate"), symbol.text("img"), symbol.text("des")});
    }
    readSettings(root.child("config"), m_tigerSettings);
}
