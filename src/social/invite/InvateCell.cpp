/*
 * Shows one user with an invite button that can be locked for a cool-down. A press goes to the
 * owner's callback, which decides whether to call setInviteEnable with the time of the invitation.
 * From then on a repeating timer rewrites the remaining time, and once the time is up it enables
 * the button and cancels itself.
 */
#include "social/invite/InvateCell.h"

#include <fmt/format.h>

#include "common/config/AppConfig.h"
#include "common/text/Encoding.h"
#include "engine/core/Clock.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 100;
constexpr float kStepSeconds = 0.5f;
constexpr std::string_view kTimer = "countDown";
constexpr engine::Point kVipIconAt{14, 84};  // The upper-left corner of the head.

}  // namespace

InvateCell::InvateCell(std::function<void(InvateCell&)> invite) : m_invite(std::move(invite)) {
    loadLayout("invatecell");
    m_countDown->setVisible(false);
    m_inviteButton->setVisible(AppConfig::getInstance()->isOn(AppSwitch::TableFriend));
}

void InvateCell::bind(LayoutBindings& layout) {
    layout.member("headBorder", m_headBorder);
    layout.member("_bg", m_head);
    layout.member("m_showname", m_name);
    layout.member("m_showdistance", m_distance);
    layout.member("invitebtn", m_inviteButton);
    layout.member("countDown", m_countDown);
    layout.member("headframe", m_frame);
    layout.handler("onInvate", [this] {
        if (m_invite) m_invite(*this);
    });
}

void InvateCell::reset(std::string_view name, std::string_view distance, bool isGirl, bool isVip) {
    Utilities::onCutShowText(name, m_name.get(), kNameWidth);
    m_distance->setText(Utilities::eitherToUTF8(distance));
    if (isGirl) m_frame->setPicture("DZ_touxiangkuang_gril.png");
    if (!isVip || !m_headBorder) return;
    // The icon is made once and reused, so a second reset does not stack another on top.
    if (!m_vipIcon) {
        m_vipIcon = m_headBorder->add<engine::Sprite>();
        m_vipIcon->setPosition(kVipIconAt);
    }
    m_vipIcon->setPicture(isGirl ? "VipIcongirl.png" : "VipIconboy.png");
}

void InvateCell::setInviteEnable(bool enabled, std::int64_t time) {
    m_inviteButton->setEnabled(enabled);
    m_inviteButton->setTitleColor({128, 128, 128}, engine::Button::State::Disabled);
    m_countDown->setVisible(!enabled);
    if (enabled && time == 0) timers().cancel(kTimer);
    if (time == 0) return;
    m_inviteTime = time;
    // Run once at once, or the label would keep its old text until the first tick.
    countDwonTimer();
    timers().every(kTimer, kStepSeconds, [this] { countDwonTimer(); });
}

void InvateCell::countDwonTimer() {
    const std::int64_t since = engine::Clock::unixSeconds() - m_inviteTime;
    // Counted from the wall clock, not from ticks, so late ticks do no harm. After 75 seconds 225
    // are left, shown as 03:45; 299 seconds show 00:01, and 300 end the wait.
    if (since > kCoolDownSeconds - 1) return setInviteEnable(true, 0);
    const std::int64_t left = kCoolDownSeconds - since;
    m_countDown->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
}
