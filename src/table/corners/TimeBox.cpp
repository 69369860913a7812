/*
 * Runs the countdown to the online reward and switches the box between closed, open and glowing.
 * An OnlineRewardInfo message starts it: onRunBoxTime sets the seconds and the timer, and
 * onShowBox then makes the box visible. Each tick goes through updateTimeLabel, which opens the
 * box once m_seconds falls below 0, while finished tasks open it whatever the time. Drawing the
 * box is limited to cash tables, and the end of a hand stops the timer and hides it.
 */
#include "table/corners/TimeBox.h"

#include "common/Routes.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "platform/analytics/CUmengGenerate.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "table/actions/AddChipsButton.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 1.0f;
constexpr float kGlowSeconds = 0.8f;
/// The reward box over the table, whoever opened it.
constexpr int kRewardBoxTag = 265485;

bool hasFinishedTasks() {
    return CTaskManager::shareTaskManager()->getTasksNum() >= 1;
}

}  // namespace

TimeBox::TimeBox(Node& table) : m_table(table) {
    loadLayout("time_box");
}

void TimeBox::bind(LayoutBindings& layout) {
    layout.member("timebox", m_timebox);
    layout.member("timelabel", m_timelabel);
    layout.member("lightbg", m_lightbg);
    layout.handler("onTimeBox", [this] { onTimeBoxClick(); });
}

void TimeBox::entered() {
    View::entered();
    // Hidden until the server reports a reward time.
    onShowBox(false);
}

// The hours appear only when there are some: 125 gives "02:05" and 3725 gives "01:02:05". Negative
// values, which the countdown does reach, read "00:00".
std::string TimeBox::timeText(std::int32_t seconds) {
    if (seconds < 0) return "00:00";
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

bool TimeBox::isCashTable() const {
    return !Proto::isTournament(clientState().roomInfo().roomType);
}

void TimeBox::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::OnlineRewardInfo:
            if (const auto* box = data.as<Proto::stBoxTime>()) {
                onRunBoxTime(box->seconds, box->boxIndex);
                onShowBox(true);
            }
            return;
        case Event::TasksChanged:
            if (hasFinishedTasks()) return setBoxOpen(true);
            // With no finished task the box closes again only while time is left; one whose
            // countdown has run out stays open.
            if (m_seconds > 0) setBoxOpen(false);
            return;
        case Event::RedrawTable:
            if (!clientState().isGaming()) onShowBox(false);
            return;
        case Event::HandEnded:
            if (clientState().isGaming()) return;
            stopBoxTime();
            onShowBox(false);
            return;
        default: return;
    }
}

// The label is stepped at once, so a start of 10 shows "00:09" immediately. The tenth tick brings
// m_seconds to -1 and opens the box; the eleventh and last leaves the label at "00:00".
void TimeBox::onRunBoxTime(std::int32_t seconds, std::uint8_t index) {
    m_seconds = seconds;
    m_boxIndex = index;
    updateTimeLabel();
    setBoxOpen(false);
    // An open reward box counts on from what the label now shows, one second more.
    routes().activity.runRewardBoxTime(&m_table, m_seconds + 1, index);
    // One step more than the seconds; the steps past 0 keep the label at "00:00".
    timers().every(
        "countdown", kStepSeconds, [this] { updateTimeLabel(); }, seconds + 1);
    // Has to come after the closing above: with 0 seconds the first step has already opened the
    // box, and setBoxOpen(false) has shut it again.
    if (seconds <= 0 || hasFinishedTasks()) setBoxOpen(true);
}

void TimeBox::updateTimeLabel() {
    --m_seconds;
    m_timelabel->setText(timeText(m_seconds));
    if (m_seconds < 0) setBoxOpen(true);
}

void TimeBox::setBoxOpen(bool open) {
    if (!isCashTable()) return;
    const std::string_view picture = open ? "boxopen.png" : "boxclose.png";
    // The picture is set for all four button states, otherwise a press or a disabled button would
    // still show the old one.
    for (const auto state :
         {Button::State::Normal, Button::State::Pressed, Button::State::Disabled, Button::State::Selected}) {
        m_timebox->setPicture(picture, state);
    }
    onShowLight(open && m_timebox->isVisible());
}

void TimeBox::onShowBox(bool show) {
    if (!isCashTable()) return;
    m_timebox->setVisible(show);
    m_timelabel->setVisible(show);
    if (show) return;
    // Hiding the box also closes the reward window and puts out the glow, so neither outlives the
    // button it belongs to.
    routes().activity.closeRewardBox();
    onShowLight(false);
}

void TimeBox::onShowLight(bool on) {
    if (!on) return m_lightbg->removeAllChildren();
    // Opening can be repeated, for instance by each tick below 0. Existing children mean the glow
    // is already there, and a second set must not be stacked on it.
    if (!m_lightbg->children().empty()) return;
    const auto rays = m_lightbg->add<Sprite>("boxlight.png");
    rays->setPosition({53, 53});
    rays->setOpacity(0);
    rays->run(act::forever(act::sequence(act::fadeIn(kGlowSeconds), act::fadeOut(kGlowSeconds))));
    const auto halo = m_lightbg->add<Sprite>("boxlight2.png");
    halo->setPosition({45, 53});
    halo->setOpacity(0);
}

void TimeBox::stopBoxTime() {
    timers().cancel("countdown");
    routes().activity.closeRewardBox();
}

void TimeBox::onTimeBoxClick() {
    if (AddChipsButton::isOpen()) return;
    // The tag is looked up on the table because the reward box may have been opened from
    // elsewhere; one that is already there is not opened twice. The new box is given the remaining
    // seconds at once, so that both countdowns agree.
    if (clientState().isShowBox() && !m_table.childByTag(kRewardBoxTag)) {
        routes().activity.openRewardBox(&m_table);
        routes().activity.runRewardBoxTime(&m_table, m_seconds, m_boxIndex);
    }
    CUmengGenerate::sharedUmengGenerate()->onEventOpenTimerBoxDlg();
}
