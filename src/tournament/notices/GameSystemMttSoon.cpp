/*
 * Keeps the notices of starting matches in two lists and checks them on a repeating timer.
 * startTip adds to the pending list and starts the timer; checkTip shows the toasts, moves a
 * notice whose start has passed to the started list, and stops the timer once nothing is pending.
 * Lookups and removals cover both lists, so a start time stays known after the match has begun.
 */
#include "tournament/notices/GameSystemMttSoon.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "session/Notices.h"
#include "state/DataManager.h"

namespace {

constexpr float kCheckSeconds = 0.78f;

struct Warning {
    double seconds;
    int minutes;
    const char* advice;
};

/// Each window is a little over a second wide, so a check every 0.78 s sees it once or twice.
constexpr Warning kWarnings[] = {
    {300, 5, "请做好参赛准备"},
    {120, 2, "请做好参赛准备"},
    {60, 1, "请前往比赛大厅准备比赛"},
};
// The time left is a whole number of seconds, so only the exact value passes: 300 is 0 away, 299
// and 301 are 1 away.
constexpr double kHalfWindow = 0.6;

template <class List>
void eraseFirst(List& list, std::uint32_t matchId) {
    const auto found =
        std::ranges::find_if(list, [&](const MttSoonInfo& kept) { return kept.notice.matchID == matchId; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

GameSystemMttSoon* GameSystemMttSoon::getInstance() {
    // Never deleted, so the lists and the timer last as long as the process.
    static GameSystemMttSoon* const instance = new GameSystemMttSoon;
    return instance;
}

void GameSystemMttSoon::startTip(const Proto::stNotiMTTSoonS& notice) {
    m_pending.push_back({.notice = notice, .arrivedAt = static_cast<std::uint64_t>(engine::Clock::unixSeconds())});
    m_timers.every("checkTip", kCheckSeconds, [this] { checkTip(); });
}

std::uint32_t GameSystemMttSoon::getBeginTime(std::uint32_t matchId) const {
    for (const auto* list : {&m_started, &m_pending}) {
        for (const MttSoonInfo& kept : *list) {
            if (kept.notice.matchID == matchId) return kept.notice.beginTime;
        }
    }
    return 0;
}

void GameSystemMttSoon::removeStart(std::uint32_t matchId) {
    eraseFirst(m_started, matchId);
    eraseFirst(m_pending, matchId);
}

void GameSystemMttSoon::checkTip() {
    if (m_pending.empty()) return m_timers.cancel("checkTip");
    const auto now = engine::Clock::unixSeconds();
    for (auto kept = m_pending.begin(); kept != m_pending.end();) {
        // Counted from the server's own time of sending, so that a device clock that is off still warns on time.
        const std::int64_t left = std::int64_t{kept->notice.beginTime} - kept->notice.serverTime -
                                  (now - static_cast<std::int64_t>(kept->arrivedAt));
        // With a start at 1000, sent at 700 and arrived 20 s ago, 280 s are left. At 0 the notice
        // is still pending; from -1 it counts as started.
        if (left < 0) {
            m_started.push_back(*kept);
            kept = m_pending.erase(kept);
            continue;
        }
        for (const Warning& warning : kWarnings) {
            if (std::abs(static_cast<double>(left) - warning.seconds) >= kHalfWindow) continue;
            // Without a definition there is no name to show, so this warning is dropped and the
            // notice stays.
            if (const Game_Mtt_Data* match = clientState().getMttData(static_cast<int>(+kept->notice.matchID))) {
                const std::string text =
                    fmt::format("【MTT】{} 比赛剩余时间 {} 分钟,{}！", match->strName, warning.minutes, warning.advice);
                engine::log::info("{}", text);
                showToast(text);
            }
        }
        ++kept;
    }
}
