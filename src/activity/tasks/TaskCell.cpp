/*
 * Draws one daily task and sends its claim. setData may be called again and again on the same row,
 * so it sets the labels and the button afresh for the task's state, while showPicture avoids
 * loading the same picture twice. A press on the button sends the task's id and rests the button
 * for a while; the row itself changes only when setData brings the new state.
 */
#include "activity/tasks/TaskCell.h"

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "common/text/Localization.h"
#include "engine/action/Actions.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "session/Claims.h"

using namespace engine;

namespace {

/// The ids that the task tab may claim.
constexpr int kFirstClaimable = 1;
constexpr int kLastClaimable = 17;
/// Against a double tap, the button rests this long after a claim.
constexpr float kClaimRestSeconds = 2;
constexpr Color kClaimedColor{255, 255, 0};

std::string taskText(std::string_view key, int id) {
    // The text keys count from 0 and the task ids from 1: id 1 with key "tskname" reads
    // "tskname0".
    return Localization::localizationString(fmt::format("{}{}", key, id - 1));
}

}  // namespace

TaskCell::TaskCell() {
    loadLayout("taskcell");
    m_sur->setTitleColor({150, 150, 150}, Button::State::Disabled);
    // An unfilled row stays hidden until setData gives it a task.
    setVisible(false);
}

void TaskCell::bind(LayoutBindings& layout) {
    layout.member("name", m_name);
    layout.member("_taskname", m_description);
    layout.member("_position", m_reward);
    layout.member("_progress", m_progress);
    layout.member("taskProcess", m_taskProcess);
    layout.member("taskTotal", m_taskTotal);
    layout.member("m_line", m_line);
    layout.member("m_sur", m_sur);
    layout.member("taskpic", m_picture);
    layout.handler("Sure", [this] { OnSurClick(); });
}

void TaskCell::setData(const Proto::questItem& task, int index) {
    m_id = task.taskID;
    setVisible(true);
    m_line->setVisible(index != 0);
    m_description->setText(taskText("tskscrip", m_id));
    m_name->setText(taskText("tskname", m_id));
    m_reward->setText(taskText("tskreward", m_id));
    // The two count labels are hidden first and shown again only for a task under way, so a reused
    // row doesn't keep old numbers.
    m_taskTotal->setVisible(false);
    m_taskProcess->setVisible(false);
    const int state = task.state;
    if (state == 1) {
        m_sur->setVisible(false);
        m_progress->setVisible(true);
        m_progress->setText("已完成");
        m_progress->setColor(kClaimedColor);
    } else if (state == 0) {
        m_progress->setColor(kWhite);
        // Full progress with state 0 means that the reward waits to be claimed, so the button
        // replaces the counts.
        if (task.progress >= task.target) {
            m_sur->setVisible(true);
            m_progress->setVisible(true);
            m_progress->setText("");
        } else {
            m_sur->setVisible(false);
            m_progress->setVisible(false);
            // Progress 3 of 10 is split over two labels, the second reading "/10".
            m_taskProcess->setText(fmt::format("进行中  {}", int{task.progress}));
            m_taskTotal->setText(fmt::format("/{}", int{task.target}));
            m_taskProcess->setVisible(true);
            m_taskTotal->setVisible(true);
        }
    }
    m_shownState = state;
    showPicture();
}

void TaskCell::showPicture() {
    // A row refilled with the same task keeps the picture it has.
    if (m_pictureOf == m_id) return;
    // The id is noted when the download is requested, not when it ends, so a refill in between
    // doesn't ask again.
    m_pictureOf = m_id;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + fmt::format("/res/task/task_{}.png", m_id),
                                                            m_picture);
}

void TaskCell::OnSurClick() {
    m_sur->setEnabled(false);
    // The pause runs as an action on the button itself, the same node that the callback enables
    // again.
    m_sur->run(
        act::sequence(act::delay(kClaimRestSeconds), act::call([button = m_sur.get()] { button->setEnabled(true); })));
    // An id outside 1 to 17 sends nothing, though the button has already gone to its rest.
    if (m_id < kFirstClaimable || m_id > kLastClaimable) return;
    Proto::stClaimTaskC request;
    request.taskID = m_id;
    // The tasks come again as the answer.
    claims::send<Proto::stNoticeQuest>(request, request.taskID);
}
