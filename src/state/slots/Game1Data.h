// What the slot machine keeps between openings of its window: the bet limits, the stamina, the pool, the two text lists
// and the times of the list requests, so that their 30-second spacing spans openings. A platform logout clears the
// values and the times, but not the lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/events/EventObserver.h"

/// A row of the collect ranking. No message fills it.
struct rank2Info_t {
    std::string name;
    int amount = 0;
    int time = 0;  ///< Seconds since the epoch.
};

class Game1Data : public EventObserver {
public:
    static Game1Data* getInstance();

    void reset();
    void onEventDone(Event id, const EventData& data) override;

    int poolRequestTime = 0;  ///< Whole seconds; 0 for never.
    std::uint64_t poolTotal = 0;
    int stamina = 0;
    int maxStamina = 0;
    std::uint64_t defaultBet = 0;
    std::uint64_t minBet = 0;
    std::uint64_t betStep = 0;
    std::uint64_t maxBet = 0;
    int historyRequestTime = 0;
    int rankRequestTime = 0;
    std::vector<std::string> historyTexts;
    std::vector<std::string> rankTexts;
    std::vector<rank2Info_t> collectRanking;

private:
    Game1Data();
};
