/*
 * Lists the exchanged items that still run, each with its remaining time. clientState() holds the
 * expiries in the order of the rows, with 0 for none; hasValidItem and updateList judge them
 * through the same secondsLeft, so they agree on what counts as valid.
 */
#include "shop/exchange/ExchangeItemInfo.h"

#include "state/DataManager.h"

namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
constexpr float kRowPitch = 31;
constexpr float kSingleRowRise = 19;  // Above the middle of the box.

/// Not positive for an item that the player lacks or that has run out.
std::int64_t secondsLeft(std::uint32_t expiry) {
    return expiry == 0 ? 0 : expiry - clientState().getServerTime();
}

// Days round up and hours round down, with at least one hour: 86401 seconds give 2 days, 86399
// give 23 hours and 600 give 1 hour. Expects a positive value.
std::string timeLeftText(std::int64_t seconds) {
    if (seconds >= kDay) return fmt::format("剩余{}天", (seconds + kDay - 1) / kDay);
    return fmt::format("剩余{}小时", std::max<std::int64_t>(1, seconds / kHour));
}

}  // namespace

bool ExchangeItemInfo::hasValidItem() {
    return std::ranges::any_of(clientState().getExchangeItemInfo(),
                               [](std::uint32_t expiry) { return secondsLeft(expiry) > 0; });
}

ExchangeItemInfo::ExchangeItemInfo() {
    loadLayout("meilinotice");
    updateList();
}

void ExchangeItemInfo::bind(LayoutBindings& layout) {
    bindFrame(layout, "_bgSprite", "_colorLayer");
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        layout.member(fmt::format("meili{}", i + 1), m_rows[i].name);
        layout.member(fmt::format("meiliday{}", i + 1), m_rows[i].timeLeft);
    }
    layout.handler("Sure", [this] { close(); });
}

void ExchangeItemInfo::updateList() {
    const auto& expiries = clientState().getExchangeItemInfo();
    const auto stored = std::ranges::count_if(expiries, [](std::uint32_t expiry) { return expiry != 0; });
    // A single stored item stands 19 above the middle; three valid ones stand at 50, 19 and -12
    // from it.
    float y = std::trunc(getBackGround()->position().y) + kSingleRowRise + (stored > 1 ? kRowPitch : 0);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const std::int64_t left = secondsLeft(expiries[i]);
        for (engine::Label* label : {m_rows[i].name.get(), m_rows[i].timeLeft.get()}) {
            label->setVisible(left > 0);
            label->setY(y);
        }
        if (left <= 0) continue;
        m_rows[i].timeLeft->setText(timeLeftText(left));
        // Reached by visible rows only, so an item that has run out leaves no gap.
        y -= kRowPitch;
    }
}
