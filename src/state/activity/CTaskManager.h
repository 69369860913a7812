// The daily tasks as the server last listed them, and the reports of the steps that only the client sees.
#pragma once

#include <functional>
#include <vector>

#include "proto/Rewards.h"

class CTaskManager {
public:
    static CTaskManager* shareTaskManager();

    static bool isClaimable(const Proto::questItem& task) { return task.state == 0 && task.progress >= task.target; }

    /// Replaces the list, refreshes an open task centre and posts Event::TasksChanged.
    void setData(const Proto::ListView<Proto::stNoticeQuest>& tasks);
    /// The task centre reorders it.
    std::vector<Proto::questItem>& getData() { return m_tasks; }
    /// How many tasks wait for their reward.
    int getTasksNum() const;

    /// The task centre gives its refresh when it enters the stage, and an empty one when it leaves.
    void setTaskCentre(std::function<void()> refresh) { m_refreshTaskCentre = std::move(refresh); }

    /// Reports a step of a task, unless fewer than `id` tasks are listed.
    void sendId(int id) const;
    void addFriend() const;
    void shareToFriend() const;
    void shareToBoard() const;

private:
    std::vector<Proto::questItem> m_tasks;
    std::function<void()> m_refreshTaskCentre;
};
