// The activity centre: one tab for each activity of the downloaded file (four at most). The card party shows its
// prizes as pages side by side, with dots under them and a share of the page shown; the hands-played and login
// activities show their prizes as rows.
//
// The class that the file's parse fills, `GameActivity`, already holds the definitions that this screen reads, so
// the screen has a name of its own; the driver opens it as "GameActivity".
#pragma once

#include <array>
#include <vector>

#include "activity/centre/CActivityShareDlg.h"
#include "activity/centre/Slidingblock.h"
#include "activity/rows/GameActivityContent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

class GameActivityCentre : public Popup {
public:
    static constexpr int kMostTabs = 4;

    /// The open centre, or null.
    static inline GameActivityCentre* sInstance = nullptr;

    /// On the running scene when `parent` is null.
    static void show(engine::Node* parent = nullptr);

    GameActivityCentre();
    ~GameActivityCentre() override;

    void refresh();
    /// Asks the server for the winners of every prize of the activity shown.
    void refreshRewardList();
    /// The prize of the page shown, or null.
    const GameActivityProperty* getCurrentActivityProperty() const;
    int page() const { return m_page; }
    const ActivityInfo& activity() const { return m_activity; }
    const std::vector<engine::Ref<GameActivityContent>>& pages() const { return m_pages; }
    CActivityShareDlg* shareOverlay() const { return m_share; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onClickblack() override {}

    void refrshTimer(float seconds);
    void onActivity(engine::Node& tab);
    void onLeftClick();
    void onRightClick();
    void onShare();
    void showPage(int page);
    void scrollAction(float dx);
    void showRows(const std::vector<GameActivityProperty>& items);
    void showPages();
    /// Of a hands-played activity: one prize of each room type, the one to reach next.
    std::vector<GameActivityProperty> pickHandsPlayed(const std::vector<GameActivityProperty>& rewards) const;

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Button> m_left;
    engine::Ref<engine::Button> m_right;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Button> m_rewardButton;
    std::array<engine::Ref<engine::Button>, kMostTabs> m_tabs;
    engine::Ref<engine::Node> m_buttonContainer;
    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::Node> m_strip;
    engine::Ref<Slidingblock> m_dots;
    engine::Ref<ListContainer> m_list;
    engine::Ref<Waitting> m_spinner;
    engine::Ref<CActivityShareDlg> m_share;
    ActivityInfo m_activity;
    std::vector<GameActivityProperty> m_items;
    std::vector<engine::Ref<GameActivityContent>> m_pages;
    float m_awardTimer = 0;
    int m_page = -1;
    bool m_scrolling = false;
    bool m_tabsResting = false;
    bool m_shown = false;
    engine::Point m_touchStart;
};
