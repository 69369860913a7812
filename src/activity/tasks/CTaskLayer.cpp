/*
 * Switches one panel between daily tasks, achievements and two activity lists. Each tab handler
 * marks its button through selectTab, hides the areas of the other tabs and fills its own: task
 * rows in m_scroll, activity rows in the shared m_activityScroll, achievement cards in m_strip.
 * Tasks are read from CTaskManager, which gets a callback to resetData while the layer is entered.
 * Achievements need a downloaded file first, and buildAchievements turns it into records and
 * cards; server events then change only the stored status, which the cards read for themselves.
 */
#include "activity/tasks/CTaskLayer.h"

#include <algorithm>

#include "activity/rows/GameActivityContentCard.h"
#include "activity/rows/GameActivityContentNew.h"
#include "activity/tasks/AchievementItem.h"
#include "activity/winners/GameActivityRewardList.h"
#include "common/config/AppConfig.h"
#include "net/ServerLinks.h"
#include "shop/ShopNode.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "state/activity/GameActivity.h"
#include "state/config/ConfigFile.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr float kStripHeight = 450;
constexpr float kStripInset = 20;
constexpr std::string_view kNoTasks = "今天还没有任务";
constexpr std::string_view kNoActivity = "暂时没有活动，敬请期待";
constexpr std::string_view kNoAchievements = "暂时没有成就";

/// The card-party activity comes first in the file, the login activity second.
const ActivityInfo* activityAt(std::size_t index) {
    const auto& activities = GameActivity::ACTIVITYINFOVEC;
    // A configuration with fewer activities gives null here, and the callers then show an empty
    // list with its note.
    return index < activities.size() ? &activities[index] : nullptr;
}

}  // namespace

void CTaskLayer::showTaskLayer(Node* parent) {
    make<CTaskLayer>()->open(parent);
}

CTaskLayer::CTaskLayer() : Popup(Stacking::Panel) {
    ShopNode::registerKind();
    loadLayout("tasklayer");
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);
    setKeysEnabled(true);
    // The first tab fills m_list, so the container has to exist and sit in its scroll view by now.
    showTask();
    // Neither the winners list nor the screenshot share is offered from here.
    find("rewardListBtn")->setVisible(false);
    find("shareBtn")->setVisible(false);
}

void CTaskLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("title", m_title);
    layout.member("taskBtn", m_taskButton);
    layout.member("achieveBtn", m_achieveButton);
    layout.member("pockerBtn", m_pokerButton);
    layout.member("loginBtn", m_loginButton);
    layout.member("_shopNode", m_shopNode);
    layout.member("pockerTitle", m_pokerTitle);
    layout.member("scrollView", m_activityScroll);
    layout.member("rankBg", m_rankBg);
    layout.member("taskList", m_scroll);
    layout.member("empty", m_empty);
    layout.member("emptyNote", m_emptyNote);
    layout.handler("CloseBtn", [this] {
        // While the winners list lies on top, found by its tag, the close button of this panel
        // does nothing.
        if (!childByTag(GameActivityRewardList::kTag)) close();
    });
    layout.handler("onRewardListBtn", [this] { GameActivityRewardList::open(this); });
    layout.handler("onTask", [this] { showTask(); });
    layout.handler("onAchieve", [this] { showAchieve(); });
    layout.handler("onPai", [this] { onPokerActivity(); });
    layout.handler("onLogin", [this] { showLogin(); });
    layout.handler("onShareBtn", [this] { onShare(); });
}

void CTaskLayer::entered() {
    Popup::entered();
    // The callback refills the rows in place whenever the manager calls it; it is bound to this
    // layer's life and taken back in exited.
    CTaskManager::shareTaskManager()->setTaskCentre(whileAlive(this, [this] { resetData(); }));
    GameActivity::requestConfig();
}

void CTaskLayer::exited() {
    // An empty callback replaces ours, so the manager holds nothing that points to a layer that
    // has left.
    CTaskManager::shareTaskManager()->setTaskCentre({});
    Popup::exited();
}

void CTaskLayer::selectTab(Button* tab) {
    // The open tab is the one whose button is disabled. No other field records it, and
    // buildAchievements reads the button to learn whether its tab is showing.
    for (Button* button : {m_taskButton.get(), m_achieveButton.get(), m_pokerButton.get(), m_loginButton.get()})
        button->setEnabled(button != tab);
    m_pokerTitle->setVisible(tab == m_pokerButton);
    // The title of the card-party tab and the shop node take turns: exactly one of them is
    // visible.
    m_shopNode->setVisible(!m_pokerTitle->isVisible());
}

void CTaskLayer::showActivityList() {
    m_scroll->setVisible(false);
    m_empty->setVisible(false);
    if (m_spinner) m_spinner->setVisible(false);
    if (m_strip) m_strip->setVisible(false);
    m_activityScroll->setVisible(true);
    // Both activity tabs share this list. It is made on the first visit and emptied on each one,
    // so rows of the other tab never remain.
    if (!m_activityList) {
        m_activityList = ListContainer::create();
        m_activityScroll->setContainer(m_activityList);
    }
    m_activityList->clear();
}

void CTaskLayer::onPokerActivity() {
    auto* data = DataManager::sharedDataManager();
    // Without the configuration the click is ignored, and the current tab stays selected.
    if (!data->hasActivityConfig()) return;
    selectTab(m_pokerButton);
    if (const ActivityInfo* activity = activityAt(0)) {
        if (auto* items = data->getGameActivityVec(*activity)) {
            for (GameActivityProperty& item : *items) {
                // The flag lives in the stored item and not in this layer, so winners are asked
                // for once per item even if the panel is closed and opened again.
                if (std::exchange(item.winnersRequested, true)) continue;
                Proto::stActivityWinnersC request;
                request.itemID = static_cast<std::uint8_t>(item.id);
                SendLoginServerData(request);
            }
        }
    }
    showPocker();
}

void CTaskLayer::showPocker() {
    showActivityList();
    const ActivityInfo* activity = activityAt(0);
    auto* items = activity ? DataManager::sharedDataManager()->getGameActivityVec(*activity) : nullptr;
    if (items) {
        for (const GameActivityProperty& item : *items) {
            auto row = make<GameActivityContentNew>();
            row->setProperty(&item, false);
            m_activityList->addNode(row);
        }
    }
    m_activityList->updateList(1);
    m_activityScroll->scrollToTop();
    // The note appears both when the activity is missing and when it has no items, since either
    // leaves the list empty.
    showEmpty(m_activityList->m_nodeVec.empty(), kNoActivity);
}

void CTaskLayer::showLogin() {
    selectTab(m_loginButton);
    showActivityList();
    const ActivityInfo* activity = activityAt(1);
    auto* items = activity ? DataManager::sharedDataManager()->getGameActivityVec(*activity) : nullptr;
    if (items) {
        // Claimable rows go into the list at once, the others wait in these two vectors. Items
        // stored as claimed A, claimable B, open C are shown as B, C, A, and each group keeps the
        // stored order.
        std::vector<Ref<GameActivityContentCard>> open;
        std::vector<Ref<GameActivityContentCard>> claimed;
        for (const GameActivityProperty& item : *items) {
            auto row = make<GameActivityContentCard>();
            row->setTotal(0);
            row->setProperty(&item, *activity, false);
            if (row->isClaimable()) {
                m_activityList->addNode(row);
            } else {
                (row->isClaimed() ? claimed : open).push_back(row);
            }
        }
        for (const auto& row : open) m_activityList->addNode(row);
        for (const auto& row : claimed) m_activityList->addNode(row);
    }
    m_activityList->updateList(1);
    m_activityScroll->scrollToTop();
    showEmpty(m_activityList->m_nodeVec.empty(), kNoActivity);
}

void CTaskLayer::onShare() {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareMes);
    // When the switch is off, the player sees the message that comes with it and no screenshot is
    // taken.
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    Utilities::onTaskshot(false);
}

void CTaskLayer::showTask() {
    selectTab(m_taskButton);
    m_title->setText("每日任务");
    if (m_spinner) m_spinner->setVisible(false);
    if (m_strip) m_strip->setVisible(false);
    m_activityScroll->setVisible(false);
    m_scroll->setVisible(true);
    updateTaskList();
}

void CTaskLayer::showAchieve() {
    selectTab(m_achieveButton);
    m_title->setText("成就");
    m_scroll->setVisible(false);
    m_activityScroll->setVisible(false);
    // A note left by another tab must not stand beside the spinner; with a strip at hand the next
    // lines decide anew.
    m_empty->setVisible(false);
    // The strip exists only after the file has been parsed, so its presence also means that no
    // download is needed.
    if (m_strip) {
        m_strip->setVisible(true);
        showEmpty(m_stripContainer->children().empty(), kNoAchievements);
    } else {
        // Until the file has come, every visit asks for it.
        ConfigFile::kAchievements.request();
        if (!m_spinner) {
            m_spinner = Waitting::create();
            m_spinner->setPosition(size().center());
            addChild(m_spinner);
        }
        m_spinner->setVisible(true);
    }
    // The states are asked for on each visit, with or without the file; the answer arrives as
    // Event::AchievementInfo.
    SendLoginServerData(Proto::stAchievementsC());
}

void CTaskLayer::buildAchievements(std::string_view file) {
    // The file may come after the player has left the tab: the strip is built then, and shown when he comes back.
    const bool onTab = !m_achieveButton->isEnabled();
    if (onTab && m_spinner) m_spinner->setVisible(false);
    auto* data = DataManager::sharedDataManager();
    for (const XmlElement& item : ConfigFile::kAchievements.parse(file).children("item")) {
        // The file knows nothing of the player, so each record starts as open until
        // setAchievementStates brings the server's status.
        data->addAchieve({.achieveid = item.number("achieveid"),
                          .status = AchieveStatus::Open,
                          .type = static_cast<AchieveType>(item.number("type")),
                          .des = item.text("des"),
                          .img = item.text("img"),
                          .num = item.number<std::uint32_t>("num"),
                          .title_img = item.text("title_img"),
                          .name = item.text("name"),
                          .hasReceiveDes = item.text("hasReceiveDes")});
    }
    if (!m_stripContainer) m_stripContainer = make<Node>();
    m_stripContainer->removeAllChildren();
    float placed = 0;
    for (const auto& [id, record] : data->getAchieve()) {
        const auto card = make<AchievementItem>();
        // A refused card leaves no gap, because the position counts placed cards and not records:
        // if the second of three is refused, the others stand at 0 and 250 and the container is
        // 500 wide.
        if (!card->setConfig(id)) continue;
        card->setPosition({placed * AchievementItem::kWidth, 0});
        m_stripContainer->addChild(card);
        ++placed;
    }
    m_stripContainer->setSize({placed * AchievementItem::kWidth, kStripHeight});
    // The scroll view is made once, after its container has its size. A file that comes again only
    // refills the container.
    if (!m_strip) {
        m_strip = make<ScrollView>(Size{m_rankBg->width() - kStripInset, kStripHeight}, m_stripContainer,
                                   ScrollView::Direction::Horizontal);
        m_strip->setPosition({kStripInset / 2, (m_rankBg->height() - kStripHeight) / 2});
        m_rankBg->addChild(m_strip);
    }
    m_strip->setVisible(onTab);
    // On another tab the shared note belongs to that tab's list, so it is left alone; showAchieve
    // decides it on the next visit.
    if (onTab) showEmpty(placed == 0, kNoAchievements);
}

void CTaskLayer::showEmpty(bool empty, std::string_view note) {
    m_empty->setVisible(empty);
    if (empty) m_emptyNote->setText(note);
}

void CTaskLayer::setAchievementStates(const Proto::stAchievements& states) {
    auto* data = DataManager::sharedDataManager();
    for (const Proto::tAchievement& pair : states.achievements) {
        // Entries with id 0 are passed over and never reach the store.
        if (pair.achieveID != 0) data->setAchieveStatus(pair.achieveID, static_cast<AchieveStatus>(pair.status));
    }
}

void CTaskLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::AchievementConfigDownloaded: return buildAchievements(data.text());
        case Event::AchievementInfo:
            if (const auto* states = data.as<Proto::stAchievements>()) setAchievementStates(*states);
            return;
        case Event::AchievementProgress:
            if (const auto* claimed = data.as<Proto::stAchievementClaimed>()) {
                // The stored status is set to claimed from the confirmation itself, without asking
                // for the whole list again.
                DataManager::sharedDataManager()->setAchieveStatus(claimed->achieveID, AchieveStatus::Claimed);
            }
            return;
        default: return;
    }
}

void CTaskLayer::reorderData(std::vector<Proto::questItem>& tasks) {
    const auto rank = [](const Proto::questItem& task) {
        // This test comes first because a claimed task usually has full progress too. With state
        // 0, 5 of 5 ranks 0 and 3 of 5 ranks 1; with state 1, 5 of 5 ranks 2.
        if (task.state == 1) return 2;
        return task.progress >= task.target ? 0 : 1;
    };
    std::ranges::stable_sort(tasks, {}, rank);
}

void CTaskLayer::updateTaskList() {
    auto& tasks = CTaskManager::shareTaskManager()->getData();
    // The data is a reference, so this sorts the manager's own list. Rows and tasks then share
    // their indices.
    reorderData(tasks);
    m_list->clear();
    m_rows.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto row = make<TaskCell>();
        row->setData(tasks[i], static_cast<int>(i));
        // The same row is kept here and in the list: m_list shows it, and m_rows lets resetData
        // reach it by index.
        m_rows.push_back(row);
        m_list->addNode(row);
    }
    m_list->updateList(1);
    m_scroll->scrollToTop();
    showEmpty(tasks.empty(), kNoTasks);
}

void CTaskLayer::resetData() {
    auto& tasks = CTaskManager::shareTaskManager()->getData();
    // New data arrives in the server's order and must be sorted as before, or row 0 might no
    // longer hold a claimable task. The rows are reused, so the scroll position is not reset.
    reorderData(tasks);
    // Rows beyond a shorter list keep their task; a longer one shows in full the next time the tab is built.
    for (std::size_t i = 0; i < std::min(tasks.size(), m_rows.size()); ++i) {
        m_rows[i]->setData(tasks[i], static_cast<int>(i));
    }
}
