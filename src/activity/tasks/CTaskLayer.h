// The task centre: the daily tasks, claimable ones first, each with the button that claims it.
#pragma once

#include <vector>

#include "activity/tasks/TaskCell.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "proto/Rewards.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

class CTaskLayer : public Popup {
public:
    /// On the running scene when `parent` is null.
    static void showTaskLayer(engine::Node* parent = nullptr);

    CTaskLayer();

    void onEventDone(Event id, const EventData& data) override;

    /// Refills the rows in place, after the server has sent a new list.
    void resetData();

    /// Claimable first, then those under way, then the claimed; each group keeps its order.
    static void reorderData(std::vector<Proto::questItem>& tasks);

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onClickblack() override {}

    void showTask();
    void updateTaskList();
    void showAchieve();
    /// The note of a list that has nothing to show.
    void showEmpty(bool empty, std::string_view note);
    void buildAchievements(std::string_view file);
    void setAchievementStates(const Proto::stAchievements& states);
    void onPokerActivity();
    void showPocker();
    void showLogin();
    void onShare();
    /// Hides the lists of the other tabs and shows the activity list, emptied.
    void showActivityList();
    void selectTab(engine::Button* tab);

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Button> m_taskButton;
    engine::Ref<engine::Button> m_achieveButton;
    engine::Ref<engine::Button> m_pokerButton;
    engine::Ref<engine::Button> m_loginButton;
    engine::Ref<engine::Node> m_shopNode;
    engine::Ref<engine::Node> m_pokerTitle;
    engine::Ref<engine::ScrollView> m_activityScroll;
    engine::Ref<ListContainer> m_activityList;
    engine::Ref<engine::Node> m_rankBg;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::Label> m_emptyNote;
    engine::Ref<ListContainer> m_list;
    std::vector<engine::Ref<TaskCell>> m_rows;
    engine::Ref<engine::ScrollView> m_strip;
    engine::Ref<engine::Node> m_stripContainer;
    engine::Ref<Waitting> m_spinner;
};
