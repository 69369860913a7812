/*
 * Keeps two bounded records of finished hands. Reviews form a queue that drops its oldest entry,
 * while screenshots reuse a ring of numbered files and are listed only once written.
 */
#include "state/table/HandHistoryStore.h"

#include <fmt/format.h>

#include "common/Routes.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"

namespace {

constexpr std::size_t kMaxReviews = 20;
constexpr int kScreenshotFiles = 11;

/// By HandType.
constexpr std::array<std::string_view, 11> kRatings{"", "G", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};

}  // namespace

std::string_view OpenCardChipData::Seat::rating() const {
    const auto index = static_cast<std::size_t>(handType);
    // A type beyond the table gives an empty rating instead of a read past its end.
    return index < kRatings.size() ? kRatings[index] : "";
}

void HandHistoryStore::addMastOpenCard(const OpenCardChipData& review) {
    if (m_reviews.size() == kMaxReviews) m_reviews.pop_front();
    m_reviews.push_back(review);
}

void HandHistoryStore::saveBattleHistory() {
    if (Proto::isTournament(m_currentRoom.roomType)) return;
    const std::string path = fmt::format("{}/battleHistory_{}.jpg", CDownLoadFile::getDownLoadDir(), m_nextScreenshot);
    // The number moves on even if the write fails later: 0 to 10, then (10 + 1) % 11 = 0 again.
    m_nextScreenshot = (m_nextScreenshot + 1) % kScreenshotFiles;
    std::erase(*m_screenshots, path);  // The hand that the file showed until now is gone.
    // The callback holds the list weakly and captures no `this`, so a write that ends after the
    // store is gone finds nothing to lock and returns.
    routes().table.saveDeskScreenshot(path, [listed = std::weak_ptr(m_screenshots), path](bool isWritten) {
        const auto screenshots = listed.lock();
        if (!screenshots) return;
        if (!isWritten) return engine::log::warning("the screenshot of the hand, {}, was not written", path);
        screenshots->push_back(path);
    });
}
