// Two small files that are fetched after login: the master levels and the settings of the slot machine.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/EventObserver.h"

struct tableMasterLevel {
    int lv = 0;
    int needexp = 0;  ///< The score needed within this level.
    int star = 0;
};

/// A symbol of the reels.
struct tableTiger {
    int id = 0;
    float rate = 0;
    std::string img;
    std::string des;
};

/// Speeds are in layout units a second, times in seconds. "tab2" is the double-up game.
struct TigerSettings {
    int accelerationSpeed = 0;
    int maxSpeed = 0;
    int tab2Speed = 0;
    float tab2TimeStop = 0;
    int tab2StarMax = 0;
    int tab2Stay = 0;
    int tiliPerGo = 0;  ///< The stamina that a spin costs.
    int Tab2Rate1 = 0;
    int Tab2Rate2 = 0;
    int Tab2Rate3 = 0;
};

class tableConfig : public EventObserver {
public:
    static tableConfig* getInstance();

    /// Starts listening for both files and requests those that are not held yet.
    void init();

    void tableMasterLevel_request() const;
    void tableMasterLevel_loadData(std::string_view xml);
    bool tableMasterLevel_isLoaded() const { return !m_levels.empty(); }
    bool tableMasterLevel_findData(int level, tableMasterLevel& out) const;
    /// The level that `total` reaches; `inLevel` gets the score within it, and stays as it is without levels.
    int tableMasterLevel_getLevelByTotalExp(std::int64_t total, int& inLevel) const;
    const std::string& masterLevelDescription() const { return m_levelDescription; }

    void tableTiger_request() const;
    void tableTiger_loadData(std::string_view xml);
    bool tableTiger_isLoaded() const { return !m_symbols.empty(); }
    const std::vector<tableTiger>& tigerSymbols() const { return m_symbols; }
    const TigerSettings& tigerSettings() const { return m_tigerSettings; }

    void onEventDone(Event id, const EventData& data) override;

private:
    std::map<int, tableMasterLevel> m_levels;
    std::string m_levelDescription;
    std::vector<tableTiger> m_symbols;
    TigerSettings m_tigerSettings;
};
