/*
 * Shows a small box of rewards over the table: a timed box in the first row of its layout and two
 * tasks below. open() keeps one box for each parent, and runTimeView() starts the countdown from
 * values given by the caller. The task rows are filled from CTaskManager on entry and again
 * whenever the tasks change. Claims are sent from the buttons, and a task button's tag carries the
 * id of the task it now shows.
 */
#include "activity/box/GamingRewardNode.h"

#include <fmt/format.h>

#include "common/text/Localization.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/TableExtras.h"
#include "session/Claims.h"
#include "state/activity/CTaskManager.h"

using namespace engine;

namespace {

constexpr std::string_view kCountdown = "countdown";
constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;
constexpr float kEdge = 24;
constexpr float kAboveBar = 88;

// Builds a numbered key: "tskname" with 2 looks up "tskname2".
std::string texted(std::string_view key, int index) {
    return Localization::localizationString(fmt::format("{}{}", key, index));
}

std::string countdownText(int seconds) {
    // 3725 seconds give 01:02:05. Below an hour the hours are left out, so 125 seconds give 02:05.
    const int hours = seconds / kSecondsAnHour;
    const int minutes = seconds % kSecondsAnHour / kSecondsAMinute;
    const int rest = seconds % kSecondsAMinute;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace

GamingRewardNode* GamingRewardNode::open(Node* parent) {
    if (!parent) parent = runningScene();
    // A box already under this parent is returned as it is, with its countdown still running. The
    // cast also keeps an unrelated child with the same tag from being taken for one.
    if (auto* box = dynamic_cast<GamingRewardNode*>(parent->childByTag(kTag))) return box;
    const auto box = make<GamingRewardNode>();
    // Above the table's button bar, in its right-hand corner.
    box->setPosition({parent->width() - box->width() - kEdge, kAboveBar});
    parent->addChild(box, 0, kTag);
    // Set only when a box is built, so closeOpen() refers to the one built last, whatever parent
    // it has.
    s_open = box.get();
    return box;
}

bool GamingRewardNode::closeOpen() {
    GamingRewardNode* box = s_open;
    // The result tells the caller whether there was a box to close; one that is off the stage
    // counts as closed.
    if (!box || !box->isOnStage()) return false;
    box->Hide();
    return true;
}

GamingRewardNode::GamingRewardNode() : Popup(Stacking::Panel) {
    // A layer fills the window unless told otherwise; the box is as large as its layout.
    setSize(loadLayout("boxnode")->size());
}

void GamingRewardNode::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg", "");
    // Layout names start at 1, so row 0 has tittle1 and btn1. Row 0 is the timed box; the task
    // handlers below pass 1 and 2.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        layout.member(fmt::format("tittle{}", i + 1), m_rows[i].title);
        layout.member(fmt::format("desc{}", i + 1), m_rows[i].desc);
        layout.member(fmt::format("pro{}", i + 1), m_rows[i].reward);
        layout.member(fmt::format("btn{}", i + 1), m_rows[i].button);
    }
    layout.handler("onTimeClick", [this] { onTimeClick(); });
    layout.handler("onTaskClick", [this] { onTaskClick(1); });
    layout.handler("onProClick", [this] { onTaskClick(2); });
}

void GamingRewardNode::entered() {
    Popup::entered();
    updateTaskView();
}

bool GamingRewardNode::touchBegan(const Touch& touch) {
    // It claims no touch: one inside reaches its buttons, one beside it whatever lies there.
    if (!getBackGround()->worldBox().contains(touch.location)) Hide();
    return false;
}

void GamingRewardNode::Hide() {
    removeFromParent();
}

void GamingRewardNode::runTimeView(int seconds, int level) {
    // A negative time counts as 0, which makes the box ready at once.
    m_secondsLeft = std::max(seconds, 0);
    m_level = level;
    // Levels count from 1 and their texts from 0: level 3 shows "timeboxreward2".
    m_rows[0].reward->setText("+" + texted("timeboxreward", m_level - 1));
    // The first call takes off a second right away: 10 seconds show as 00:09, and the nine that
    // are left become the timer's count, which ends the display at 00:00.
    setTimeCellData();
    timers().every(
        kCountdown, 1, [this] { setTimeCellData(); }, std::max(m_secondsLeft, 0));
}

void GamingRewardNode::setTimeCellData() {
    // Each call uses up a second, so this is the tick itself and not a mere redraw; an extra call
    // would shorten the countdown.
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    Row& row = m_rows[0];
    row.desc->setText(countdownText(m_secondsLeft));
    const bool ready = m_secondsLeft < 1;
    row.button->setVisible(ready);
    if (ready) row.button->setTitle("+" + texted("timeboxreward", m_level - 1));
}

void GamingRewardNode::updateTaskView() {
    const auto& tasks = CTaskManager::shareTaskManager()->getData();
    // Both rows need a task to start from; with fewer than two, they keep what they show.
    if (tasks.size() < 2) return;
    setTaskCellData(tasks[0], 1);
    setTaskCellData(tasks[1], 2);
    // The pointers refer to the manager's own list, so they hold only for this call and must not
    // be kept.
    std::array<std::vector<const Proto::questItem*>, 3> groups;  // Claimed, under way, claimable.
    for (const Proto::questItem& task : tasks) {
        if (task.state == 1) groups[0].push_back(&task);
        if (task.state == 0) groups[CTaskManager::isClaimable(task) ? 2 : 1].push_back(&task);
    }
    // The later groups overwrite the earlier, so that the first row shows a claimable task whenever there is one.
    for (const auto& group : groups) {
        if (!group.empty()) setTaskCellData(*group[0], 1);
        if (group.size() > 1) setTaskCellData(*group[1], 2);
    }
}

void GamingRewardNode::setTaskCellData(const Proto::questItem& task, std::size_t index) {
    Row& row = m_rows[index];
    row.desc->setText(fmt::format("{}/{}", int{task.progress}, int{task.target}));
    // Task ids count from 1 and their texts from 0, as with the levels.
    row.title->setText(texted("tskname", task.taskID - 1));
    row.reward->setText("+" + texted("tskreward", task.taskID - 1));
    // Rows change their tasks on each refresh, so onTaskClick() reads the id from this tag and not
    // from the row's number.
    row.button->setTag(task.taskID);
    row.button->setVisible(CTaskManager::isClaimable(task));
    // Must come after the reward is set above, as it replaces that text for a claimed task.
    if (task.state == 1) row.reward->setText("已完成");
}

void GamingRewardNode::onTimeClick() {
    // The time of the next box is the answer.
    claims::send<Proto::stBoxTime>(Proto::stOpenBoxC(), 0, claims::Link::Room);
}

void GamingRewardNode::onTaskClick(std::size_t row) {
    Proto::stClaimTaskC request;
    request.taskID = m_rows[row].button->tag();
    // The tasks come again as the answer.
    claims::send<Proto::stNoticeQuest>(request, request.taskID);
}

void GamingRewardNode::onEventDone(Event id, const EventData&) {
    // A claim changes nothing in the rows by itself; they are redrawn when the changed tasks are
    // announced.
    if (id == Event::TasksChanged) updateTaskView();
}
