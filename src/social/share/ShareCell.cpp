/*
 * Shows one friend with a share button, and disables the button under a countdown while that
 * friend is cooling down. `setShareEnable` switches between the two states and starts the named
 * timer, and `countDwonTimer` switches back when the time is up.
 */
#include "social/share/ShareCell.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 90;
constexpr float kStepSeconds = 0.5f;
constexpr std::string_view kTimer = "countDown";

}  // namespace

ShareCell::ShareCell(std::function<void(ShareCell&)> share) : m_share(std::move(share)) {
    loadLayout("sharecell");
    m_countDown->setVisible(false);
}

void ShareCell::bind(LayoutBindings& layout) {
    layout.member("_bg", m_head);
    layout.member("m_showname", m_name);
    layout.member("m_line", m_line);
    layout.member("shareButton", m_shareButton);
    layout.member("countDown", m_countDown);
    layout.member("headframe", m_headFrame);
    layout.handler("onInvate", [this] {
        if (m_share) m_share(*this);
    });
}

void ShareCell::reset(std::string_view name, bool isGirl) {
    Utilities::onCutShowText(name, m_name.get(), kNameWidth);
    if (isGirl) m_headFrame->setPicture("DZ_touxiangkuang_gril.png");
}

void ShareCell::setShareEnable(bool enabled, std::int64_t time) {
    if (!m_shareButton) return engine::log::warning("m_shareButton NULL");
    m_shareButton->setEnabled(enabled);
    m_shareButton->setTitleColor({128, 128, 128}, engine::Button::State::Disabled);
    m_countDown->setVisible(!enabled);
    if (enabled) return timers().cancel(kTimer);
    // Without a time the button stays disabled and no countdown is started.
    if (time == 0) return;
    m_shareTime = time;
    // Run once by hand so that the label is right before the first tick half a second later.
    countDwonTimer();
    timers().every(kTimer, kStepSeconds, [this] { countDwonTimer(); });
}

void ShareCell::countDwonTimer() {
    const std::int64_t since = engine::Clock::unixSeconds() - m_shareTime;
    // Enabling also cancels the timer and hides the label.
    if (since >= kCoolDownSeconds) return setShareEnable(true, 0);
    const std::int64_t left = kCoolDownSeconds - since;
    // With 125 seconds left, this writes 02:05.
    m_countDown->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
}
