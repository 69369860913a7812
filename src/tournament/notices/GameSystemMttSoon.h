// The warnings before a multi-table tournament starts: each starting-soon notice of the server is kept, and 5, 2 and
// 1 minutes before its start a toast tells the player. It also remembers each match's start time for the hall.
// There is one for the whole process. A cancelled or withdrawn match loses its notices through removeStart, which
// the store calls as it drops the entry, so the service itself hears no event.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Timers.h"
#include "proto/Tournament.h"

/// A kept starting-soon notice, with the local time of its arrival.
struct [[gnu::packed]] MttSoonInfo {
    Proto::stNotiMTTSoonS notice;
    std::uint8_t unused[6] = {};
    std::uint64_t arrivedAt = 0;
};
static_assert(sizeof(MttSoonInfo) == 32);

class GameSystemMttSoon {
public:
    static GameSystemMttSoon* getInstance();

    void startTip(const Proto::stNotiMTTSoonS& notice);
    /// 0 when no notice of that match is kept.
    std::uint32_t getBeginTime(std::uint32_t matchId) const;
    void removeStart(std::uint32_t matchId);

    const std::vector<MttSoonInfo>& pending() const { return m_pending; }
    const std::vector<MttSoonInfo>& started() const { return m_started; }

private:
    GameSystemMttSoon() = default;
    void checkTip();

    std::vector<MttSoonInfo> m_pending;
    std::vector<MttSoonInfo> m_started;
    engine::Timers m_timers;
};
