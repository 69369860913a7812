/*
 * Fills a row with a platform user and runs the one action its tab offers, followed by a pause
 * with a visible countdown. The time of the last action is kept in the client state by user id, so
 * a row built later for the same user resumes the countdown. Filling the row also requests role
 * data; the head frame is drawn from what is known at that moment and again when the VIP event
 * comes. Two app switches can hide the action buttons.
 */
#include "social/friends/PlayerCell.h"

#include <fmt/format.h>

#include "common/config/AppConfig.h"
#include "common/text/Encoding.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";
constexpr std::string_view kInvitation = "我正在玩Veziv扑克，一起来玩吧！";
constexpr float kNameWidth = 200;
// Shorter than a second, so that ticks on time do not skip a second of the countdown.
constexpr float kCountdownStep = 0.6f;
constexpr std::string_view kCountdownTimer = "countDown";

std::int64_t now() {
    return engine::Clock::unixSeconds();
}

CVornGenerate& platform() {
    return *CVornGenerate::sharedVornGenerate();
}

}  // namespace

void PlayerCell::bind(LayoutBindings& layout) {
    layout.member("_name", m_name);
    layout.member("_position", m_position);
    layout.member("countDown", m_countDown);
    layout.member("_addFriend", m_addFriend);
    layout.member("_askFriend", m_askFriend);
    layout.member("_icon", m_icon);
    layout.member("headframe", m_headFrame);
    layout.member("vipHdFmFangNode", m_vipFrame);
    layout.handler("OnaddFriend", [this] { OnAddClick(); });
    layout.handler("OnaskFriend", [this] { OnAskClick(); });
}

void PlayerCell::setData(stVornUserData* user, int tab) {
    setVisible(true);
    m_user = user;
    m_tab = tab;
    m_id = user->id;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), m_icon.get(), kHeadMask);
    Utilities::onCutShowText(user->nickname, m_name.get(), kNameWidth);
    m_position->setText(Utilities::eitherToUTF8(user->getDistanceString()));
    m_addFriend->setVisible(tab == 0);
    m_askFriend->setVisible(tab == 1);
    const std::int64_t since = now() - lastTime();
    if (tab == 1) engine::log::debug("_dalterTimer: {}", since);
    // A row filled 45 seconds after the last action starts with its button off and 75 seconds to
    // go.
    if (since < kCoolDownSeconds) delayEnable();
    const bool girl = user->isGirl();
    if (girl) m_headFrame->setPicture("DZ_touxiangkuang_gril.png");
    clientState().OnRequestOtherRoleData(m_id);
    // Draws with the data already at hand; the answer to the request above leads to a second
    // drawing through onEventDone().
    updateNobleHeadFrame(m_id, girl);
    // The switches come last because they overrule the visibility that the tab has set above.
    if (!AppConfig::getInstance()->isOn(AppSwitch::InvateFriend)) m_askFriend->setVisible(false);
    if (!AppConfig::getInstance()->isOn(AppSwitch::AddFriend)) m_addFriend->setVisible(false);
}

std::int64_t PlayerCell::lastTime() const {
    DataManager& state = clientState();
    // Requests and invitations have separate times, so m_tab and m_id must be set before this is
    // asked.
    return m_tab == 1 ? state.getFrdNodeTime(m_id) : state.getNrbyNodeTime(m_id);
}

void PlayerCell::updateNobleHeadFrame(std::string_view id, bool isGirl) {
    // Stays 0 while the user's role data is unknown, which gives the plain head frame.
    int level = 0;
    // Only the filling of the row asks: each answer brings VIP data, whose event comes back here.
    if (const Proto::stRoleMainData* role = clientState().GetOtherRoleData(id)) {
        level = clientState().getVipLevByCharid(role->charID);
    }
    if (level >= 1) m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    // The VIP frame and the plain one take turns: level 1 and above shows the first, anything
    // lower the second.
    m_vipFrame->setVisible(level >= 1);
    m_headFrame->setVisible(level < 1);
    if (!m_user || !m_user->isVornVipUser()) return;
    // The icon hangs on whichever frame is visible. That can change between calls, and a node can
    // have just one parent, so it is taken off the old one first.
    m_vipIcon->removeFromParent();
    m_vipIcon->setVisible(true);
    m_vipIcon->setPicture(isGirl ? "VipIcongirl.png" : "VipIconboy.png");
    if (m_vipFrame->isVisible()) {
        m_vipFrame->addChild(m_vipIcon);
        m_vipIcon->setPosition({15, m_vipFrame->height()});
    } else {
        m_headFrame->addChild(m_vipIcon);
        m_vipIcon->setPosition({15, 80});
    }
}

void PlayerCell::onEventDone(Event id, const EventData&) {
    // The event may come before the row has a user; there is nothing to draw then.
    if (id == Event::VipHeadFrames && m_user) updateNobleHeadFrame(m_id, m_user->isGirl());
}

void PlayerCell::setBtnEnable(bool enable) {
    (m_tab == 1 ? m_askFriend : m_addFriend)->setEnabled(enable);
}

void PlayerCell::delayEnable() {
    setBtnEnable(false);
    m_countDown->setVisible(true);
    // Called once directly, so that the label is right before the first timer tick.
    countDownTimer();
    timers().every(kCountdownTimer, kCountdownStep, [this] { countDownTimer(); });
}

void PlayerCell::countDownTimer() {
    const std::int64_t since = now() - lastTime();
    engine::log::debug("_dalterTimer:{}", since);
    // After 45 seconds 75 are left, shown as 01:15. At exactly 120 the label reads 00:00, and the
    // first tick past that frees the button and stops the timer.
    if (since <= kCoolDownSeconds) {
        const std::int64_t left = kCoolDownSeconds - since;
        return m_countDown->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    }
    setBtnEnable(true);
    m_countDown->setVisible(false);
    timers().cancel(kCountdownTimer);
}

void PlayerCell::OnAddClick() {
    DataManager& state = clientState();
    if (state.friendRequestsLeft <= 0) return MyToast::sendeToast("今日可用加好友次数已用完！");
    // When the platform turns the request down, nothing is recorded: no pause starts and no
    // request is used up.
    if (!platform().onRequestAddFriend(m_id)) return;
    // The time has to be stored before delayEnable(), whose countdown reads it back through
    // lastTime().
    state.setNrbyTimeNode(m_id, now());
    CTaskManager::shareTaskManager()->addFriend();
    Proto::stAddFriendC request;
    request.account = m_id;
    SendLoginServerData(request);
    --state.friendRequestsLeft;
    delayEnable();
}

void PlayerCell::OnAskClick() {
    // As with a friend request, a refusal leaves the button ready and the stored time unchanged.
    if (!platform().onIniviteUser(m_id, kInvitation, false)) return;
    clientState().setFrdTimeNode(m_id, now());
    delayEnable();
}

void PlayerCell::resetClick() {
    // The row's origin in window coordinates decides, both limits included, so a row scrolled to y
    // = 401 no longer takes presses on its buttons.
    const float y = toWorld({}).y;
    const bool reachable = y >= kLowestY && y <= kHighestY;
    for (engine::Button* button : {m_addFriend.get(), m_askFriend.get()}) {
        if (reachable) button->enableTouches();
        if (!reachable) button->disableTouches();
    }
    if (!AppConfig::getInstance()->isOn(AppSwitch::InvateFriend)) m_askFriend->setVisible(false);
}
