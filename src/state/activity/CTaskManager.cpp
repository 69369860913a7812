/*
 * Keeps the server's latest task list and reports the ids of steps done on the client. A new list
 * is stored before the task centre's refresh and the event run, so both find the new tasks.
 * Reports don't touch the stored list.
 */
#include "state/activity/CTaskManager.h"

#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"

namespace {

constexpr int kAddFriendTask = 12;
constexpr int kShareToFriendTask = 14;
constexpr int kShareToBoardTask = 16;

void report(int id) {
    Proto::stFinishTaskC request;
    request.taskID = id;
    SendLoginServerData(request);
}

}  // namespace

CTaskManager* CTaskManager::shareTaskManager() {
    static auto* instance = new CTaskManager;
    return instance;
}

void CTaskManager::setData(const Proto::ListView<Proto::stNoticeQuest>& tasks) {
    engine::log::debug("refrensh task data...");
    m_tasks.assign(tasks.begin(), tasks.end());
    for (const Proto::questItem& task : m_tasks) {
        engine::log::debug("task id: {} max:{} num:{}", int{task.taskID}, int{task.target}, int{task.progress});
    }
    if (m_refreshTaskCentre) m_refreshTaskCentre();
    postEvent(Event::TasksChanged);
}

int CTaskManager::getTasksNum() const {
    return static_cast<int>(std::ranges::count_if(m_tasks, isClaimable));
}

void CTaskManager::sendId(int id) const {
    // With 13 tasks listed, id 14 isn't sent. A negative id turns into a huge unsigned number and
    // is dropped too.
    if (static_cast<std::size_t>(id) <= m_tasks.size()) report(id);
}

void CTaskManager::addFriend() const {
    engine::log::debug("CTaskManager::addFriend");
    report(kAddFriendTask);
}

void CTaskManager::shareToFriend() const {
    sendId(kShareToFriendTask);
}

void CTaskManager::shareToBoard() const {
    sendId(kShareToBoardTask);
}
