#include "activity/tasks/CTaskLayer.h"

#include <algorithm>

#include "shop/ShopNode.h"
#include "state/activity/CTaskManager.h"
#include "state/activity/GameActivity.h"

using namespace engine;

void CTaskLayer::showTaskLayer(Node* parent) {
    make<CTaskLayer>()->open(parent);
}

CTaskLayer::CTaskLayer() : Popup(Stacking::Panel) {
    ShopNode::registerKind();
    loadLayout("tasklayer");
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);
    setKeysEnabled(true);
    showTask();
}

void CTaskLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("title", m_title);
    layout.member("taskBtn", m_taskButton);
    layout.member("taskList", m_scroll);
    layout.member("empty", m_empty);
    layout.handler("CloseBtn", [this] { close(); });
    layout.handler("onTask", [this] { showTask(); });
}

void CTaskLayer::entered() {
    Popup::entered();
    CTaskManager::shareTaskManager()->setTaskCentre(whileAlive(this, [this] { resetData(); }));
    GameActivity::requestConfig();
}

void CTaskLayer::exited() {
    CTaskManager::shareTaskManager()->setTaskCentre({});
    Popup::exited();
}

void CTaskLayer::showTask() {
    m_taskButton->setEnabled(false);
    m_title->setText("每日任务");
    m_scroll->setVisible(true);
    updateTaskList();
}

void CTaskLayer::reorderData(std::vector<Proto::questItem>& tasks) {
    const auto rank = [](const Proto::questItem& task) {
        if (task.state == 1) return 2;
        return task.progress >= task.target ? 0 : 1;
    };
    std::ranges::stable_sort(tasks, {}, rank);
}

void CTaskLayer::updateTaskList() {
    auto& tasks = CTaskManager::shareTaskManager()->getData();
    reorderData(tasks);
    m_list->clear();
    m_rows.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto row = make<TaskCell>();
        row->setData(tasks[i], static_cast<int>(i));
        m_rows.push_back(row);
        m_list->addNode(row);
    }
    m_list->updateList(1);
    m_scroll->scrollToTop();
    m_empty->setVisible(tasks.empty());
}

void CTaskLayer::resetData() {
    auto& tasks = CTaskManager::shareTaskManager()->getData();
    reorderData(tasks);
    // Rows beyond a shorter list keep their task; a longer one shows in full the next time the tab is built.
    for (std::size_t i = 0; i < std::min(tasks.size(), m_rows.size()); ++i) {
        m_rows[i]->setData(tasks[i], static_cast<int>(i));
    }
}
