// The latest broadcasts, for the notice lists of the main menu and the table. They outlast a logout.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// One run of a broadcast.
struct DropText {
    static constexpr std::uint8_t kDefaultSize = 21;

    bool operator==(const DropText&) const = default;

    std::string text;
    engine::Color color = engine::kWhite;
    std::uint8_t size = kDefaultSize;
};

struct DropConfig {
    bool operator==(const DropConfig& other) const { return vornID == other.vornID && runs == other.runs; }

    float time = 3.6f;   ///< Seconds, as the sender wishes. The bar goes by the width of the text instead.
    std::string vornID;  ///< The sender's platform id; empty for the system.
    std::vector<DropText> runs;
};

class BroadcastStore {
public:
    /// Newest first.
    const std::deque<DropConfig>& getNoticeList() const { return m_notices; }
    void pushNoitceList(DropConfig notice) {
        if (m_notices.size() >= kMaxNotices) m_notices.pop_back();
        m_notices.push_front(std::move(notice));
    }

private:
    static constexpr std::size_t kMaxNotices = 20;

    std::deque<DropConfig> m_notices;
};
