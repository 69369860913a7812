/*
 * Drives the activity screen from two shared stores: the parsed activity list in GameActivity and
 * the prizes in DataManager. Nearly everything visible is rebuilt by refresh(), which entering, a
 * tab press and the server's events lead to; it copies the activity's prizes into m_items and then
 * lays them out with showPages() or showRows(). The pages turn through showPage(), reached from
 * the arrows and from a swipe alike. The share overlay is made on entering and is handed the
 * current prize at each page turn. A slow timer asks for the winners again while the screen is
 * open.
 */
#include "activity/centre/GameActivityCentre.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "activity/rows/GameActivityContentCard.h"
#include "common/config/AppConfig.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/ChannelScreens.h"
#include "proto/Rewards.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr Size kPageView{GameActivityContent::kWidth, GameActivityContent::kHeight};
constexpr float kPagesY = 130;
constexpr float kRowsY = 124;
constexpr float kRowsHeight = 300;
constexpr float kDotsY = 108;
constexpr float kPageGap = 25;
constexpr float kTabGap = 12;
constexpr float kTabsLeft = 114;
constexpr float kAwardTimerStep = 1.5F;
constexpr float kAwardsEvery = 180;
constexpr float kTabRest = 0.2F;
constexpr float kLazyRefresh = 0.05F;
constexpr float kPageMove = 0.3F;
constexpr float kSwipe = 50;
constexpr int kShareZ = 1000;
constexpr int kRoomTypes[] = {3, 4, 5, 6};

}  // namespace

void GameActivityCentre::show(Node* parent) {
    make<GameActivityCentre>()->open(parent);
}

// The layout is loaded first because bind() fills m_root, the buttons and the tabs that the rest
// of the constructor uses. m_list is made once here and reused by every refresh, which only clears
// it.
GameActivityCentre::GameActivityCentre() : Popup(Stacking::Panel) {
    sInstance = this;
    loadLayout("gameActivity");
    m_scroll = make<ScrollView>(kPageView, nullptr, ScrollView::Direction::Horizontal);
    m_scroll->setAnchor({0, 0});
    m_scroll->setPosition({m_root->width() / 2 - kPageView.width / 2, kPagesY});
    m_scroll->disableTouches();
    m_root->addChild(m_scroll);
    m_spinner = Waitting::create();
    m_spinner->setPosition(m_root->size().center());
    m_root->addChild(m_spinner);
    m_shareButton->setEnabled(false);
    m_rewardButton->setEnabled(false);
    m_left->setVisible(false);
    m_right->setVisible(false);
    m_rewardButton->setVisible(false);
    timers().every("awards", kAwardTimerStep, [this] { refrshTimer(kAwardTimerStep); });
    refreshRewardList();
    m_shareButton->setVisible(false);
    m_list = ListContainer::create();
    for (const auto& tab : m_tabs) tab->setVisible(false);
    setKeysEnabled(true);
}

// A second centre may have taken over sInstance before this one is destroyed; the check keeps the
// newer pointer from being cleared.
GameActivityCentre::~GameActivityCentre() {
    if (sInstance == this) sInstance = nullptr;
}

void GameActivityCentre::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("bg", m_root);
    layout.member("leftScrollBtn", m_left);
    layout.member("rightScrollButton", m_right);
    layout.member("shareButton", m_shareButton);
    layout.member("rewardButton", m_rewardButton);
    layout.member("buttonContainer", m_buttonContainer);
    layout.member("container", m_container);
    layout.member("empty", m_empty);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) layout.member(fmt::format("activityBtn{}", i + 1), m_tabs[i]);
    layout.handler("onReward", [] {});
    layout.handler("onShare", [this] { onShare(); });
    layout.handler("_OnClose", [this] { close(); });
    layout.handler("onLeftClick", [this] { onLeftClick(); });
    layout.handler("onRightClick", [this] { onRightClick(); });
    layout.handler("onActivity", [this](Node& tab) { onActivity(tab); });
}

void GameActivityCentre::entered() {
    Popup::entered();
    // Made once and kept if the centre enters again. It has to exist before refresh() below, since
    // showPages() hands it the first page's prize and skips that step while it is null.
    if (!m_share) {
        m_share = make<CActivityShareDlg>();
        m_share->setAnchor({0, 0});
        m_share->setPosition({0, 0});
        m_share->setVisible(false);
        addChild(m_share, kShareZ);
    }
    // With a parsed file at hand the centre is filled at once, on the activity remembered in
    // ACTIVITYINFO. Otherwise the spinner stays until ActivityConfigDownloaded arrives, and that
    // handler does the first refresh.
    if (DataManager::sharedDataManager()->hasActivityConfig() && !GameActivity::ACTIVITYINFOVEC.empty()) {
        m_spinner->setVisible(false);
        m_activity = GameActivity::ACTIVITYINFO;
        refresh();
    } else {
        GameActivity::requestConfig();
    }
    SendLoginServerData(Proto::stGetPlayRoundSInfoC());
    SendLoginServerData(Proto::stGetLogonsInfoC());
}

void GameActivityCentre::exited() {
    // A refresh that is still waiting must not rebuild the screen after it has left the scene.
    timers().cancel("lazyRefresh");
    Popup::exited();
}

void GameActivityCentre::refreshRewardList() {
    auto* items = DataManager::sharedDataManager()->getGameActivityVec(m_activity);
    // No prize list is known for the activity, so there is nothing to ask for.
    if (!items) return;
    for (GameActivityProperty& item : *items) {
        Proto::stActivityWinnersC request;
        request.itemID = static_cast<std::uint8_t>(item.id);
        SendLoginServerData(request);
        item.winnersRequested = true;
    }
}

void GameActivityCentre::refrshTimer(float seconds) {
    m_awardTimer += seconds;
    if (m_awardTimer <= kAwardsEvery) return;
    m_awardTimer = 0;
    refreshRewardList();
}

void GameActivityCentre::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::ActivityConfigDownloaded:
            // The application's own observer has parsed the file before this one hears of it.
            m_spinner->setVisible(false);
            // A new file puts the centre back on its first activity, here and in the shared
            // ACTIVITYINFO. With an empty list m_activity keeps its old value, and refresh() shows
            // the empty state because it goes by the list.
            if (!GameActivity::ACTIVITYINFOVEC.empty()) {
                m_activity = GameActivity::ACTIVITYINFOVEC.front();
                GameActivity::ACTIVITYINFO = m_activity;
                log::info("ACTIVITYINFO EventActivityPlayRounds");
            }
            return refresh();
        case Event::LoginDaysInfo:
        case Event::PlayRoundsInfo:
            log::info("EventActivityPlayRounds");
            timers().after("lazyRefresh", kLazyRefresh, [this] { refresh(); });
            return;
        default: return;
    }
}

// Rebuilds the screen from the stores and can be called repeatedly. The old dots and strip are
// taken off their parents first, as dropping the references alone would leave them in the scene.
// Setting m_page to -1 makes getCurrentActivityProperty() return null until showPages() has chosen
// a page.
void GameActivityCentre::refresh() {
    if (m_dots) m_dots->removeFromParent();
    m_dots = nullptr;
    if (m_strip) m_strip->removeFromParent();
    m_strip = nullptr;
    m_list->clear();
    m_pages.clear();
    m_items.clear();
    m_page = -1;

    const auto& activities = GameActivity::ACTIVITYINFOVEC;
    const int shown = std::min(static_cast<int>(activities.size()), kMostTabs);
    for (int i = 0; i < kMostTabs; ++i) {
        Button& tab = *m_tabs[static_cast<std::size_t>(i)];
        if (i >= shown) {
            tab.setVisible(false);
            continue;
        }
        const ActivityInfo& activity = activities[static_cast<std::size_t>(i)];
        tab.setTitle(activity.name);
        // The tab of the activity shown is disabled; it is recognised by its name.
        tab.setEnabled(activity.name != m_activity.name);
        tab.setVisible(true);
    }
    const float step = m_tabs[0]->width() + kTabGap;
    // Centres the tabs in use within the room for four. With tabs 150 wide the step is 162, so two
    // tabs move the container to (648 - 324) / 2 + 114 = 276, and four leave it at 114.
    m_buttonContainer->setX((kMostTabs * step - static_cast<float>(shown) * step) / 2 + kTabsLeft);

    // A file without an activity leaves the centre empty.
    const bool hasActivity = shown > 0;
    m_empty->setVisible(!hasActivity);
    m_left->setVisible(false);
    m_right->setVisible(false);
    if (!hasActivity) {
        m_container->setVisible(false);
        m_rewardButton->setVisible(false);
        m_shareButton->setVisible(false);
        m_scroll->setVisible(false);
        return;
    }
    m_scroll->setVisible(true);

    auto* rewards = DataManager::sharedDataManager()->getGameActivityVec(m_activity);
    const bool isCardParty = m_activity.type == ActivityType::CardParty;
    m_container->setVisible(!isCardParty);
    m_rewardButton->setVisible(isCardParty);
    // A copy, so that the order and number of prizes stay matched to the pages until the next
    // refresh. Without a stored list m_items stays empty, as it was cleared above.
    if (rewards) m_items = *rewards;

    if (isCardParty) {
        showPages();
    } else {
        showRows(m_activity.type == ActivityType::HandsPlayed && rewards ? pickHandsPlayed(*rewards) : m_items);
    }
    // This has to follow showPages(), which turns the share button on; a channel that does not
    // lead to the share screen hides it again.
    if (!ChannelScreens::leadsTo(ChannelManager::getIntance()->getType(), "CActivityShareDlg"))
        m_shareButton->setVisible(false);
}

// Goes through the room types in the order of kRoomTypes and leaves out prizes of any other type.
// Within a group sorted by playnum, the first claimable prize wins, then the one after the last
// claimed, then the lowest. If the prizes for 10, 20 and 30 rounds are claimed, open and open, it
// picks 20; if all three are claimed, it picks 30.
std::vector<GameActivityProperty> GameActivityCentre::pickHandsPlayed(
    const std::vector<GameActivityProperty>& rewards) const {
    std::vector<GameActivityProperty> picked;
    for (const int roomType : kRoomTypes) {
        std::vector<GameActivityProperty> group;
        for (const GameActivityProperty& reward : rewards) {
            if (reward.roomtype == roomType) group.push_back(reward);
        }
        if (group.empty()) continue;
        std::ranges::stable_sort(group, {}, &GameActivityProperty::playnum);
        const auto state = [](const GameActivityProperty& reward) {
            return GameActivityContentCard::getActivityState(reward, ActivityType::HandsPlayed);
        };
        const auto claimable = std::ranges::find_if(group, [&](const auto& reward) { return state(reward) == 2; });
        if (claimable != group.end()) {
            picked.push_back(*claimable);
            continue;
        }
        // The search runs backwards to find the highest claimed prize. base() of a reverse
        // iterator points one element past the one it stands for, hence the std::prev that
        // follows.
        const auto lastClaimed =
            std::find_if(group.rbegin(), group.rend(), [&](const auto& reward) { return state(reward) == 1; });
        if (lastClaimed != group.rend()) {
            // The prize after the last one claimed; the last one itself when it ends the group.
            const auto claimedAt = std::prev(lastClaimed.base());
            const auto next = std::next(claimedAt);
            picked.push_back(next == group.end() ? *claimedAt : *next);
            continue;
        }
        picked.push_back(group.front());
    }
    return picked;
}

void GameActivityCentre::showRows(const std::vector<GameActivityProperty>& items) {
    m_shareButton->setVisible(false);
    m_scroll->setSize({GameActivityContentCard::kWidth, kRowsHeight});
    m_scroll->setPosition({m_root->width() / 2 - GameActivityContentCard::kWidth / 2, kRowsY});
    m_scroll->setDirection(ScrollView::Direction::Vertical);
    m_scroll->setContainer(m_list);

    const bool handsPlayed = m_activity.type == ActivityType::HandsPlayed;
    std::map<int, std::int64_t> groupTotals;
    std::map<int, int> groupLast;
    // Totals and last steps come from all the prizes in m_items, not from the rows passed in,
    // which hold just one prize for each room type. Three prizes of 100, 200 and 300 in one room
    // type give its single row a total of 600.
    for (const GameActivityProperty& reward : m_items) {
        groupTotals[reward.roomtype] += reward.value;
        groupLast[reward.roomtype] = std::max(groupLast[reward.roomtype], reward.playnum);
    }
    std::vector<Ref<GameActivityContentCard>> open;
    std::vector<Ref<GameActivityContentCard>> claimed;
    for (const GameActivityProperty& item : items) {
        auto row = make<GameActivityContentCard>();
        row->setAnchor({0, 0});
        row->setTotal(handsPlayed ? groupTotals[item.roomtype] : 0);
        row->setProperty(&item, m_activity, handsPlayed && item.playnum == groupLast[item.roomtype]);
        // Claimable rows enter the list at once, while the others wait in two groups. The list
        // therefore reads claimable, open, claimed, with the given order kept inside each part.
        if (row->isClaimable()) {
            m_list->addNode(row);
        } else {
            (row->isClaimed() ? claimed : open).push_back(row);
        }
    }
    for (const auto& row : open) m_list->addNode(row);
    for (const auto& row : claimed) m_list->addNode(row);
    m_list->updateList(1);
    m_scroll->enableTouches();
    m_scroll->scrollToTop();
}

void GameActivityCentre::showPages() {
    m_scroll->setSize(kPageView);
    m_scroll->setPosition({m_root->width() / 2 - kPageView.width / 2, kPagesY});
    m_scroll->setDirection(ScrollView::Direction::Horizontal);
    m_strip = make<Node>();
    m_scroll->setContainer(m_strip);
    m_shareButton->setEnabled(true);
    m_shareButton->setVisible(true);
    m_rewardButton->setEnabled(true);

    auto& stored = DataManager::sharedDataManager()->getGameCardPartyActivity();
    // Left edge of the next page. Pages 600 wide would stand at 0, 625 and 1250; the strip's width
    // then also includes the gap after the last page.
    float placed = 0;
    for (const GameActivityProperty& reward : m_items) {
        auto page = make<GameActivityContent>();
        page->setAnchor({0, 0});
        page->setPosition({placed, 0});
        placed += page->width() + kPageGap;
        m_strip->addChild(page);
        m_pages.push_back(page);
        // The stored card-party entry is preferred to the copy in m_items; the copy serves when
        // the store has no entry with that id.
        const GameActivityProperty* current = records::find(stored, &GameActivityProperty::id, reward.id);
        page->setProperty(current ? current : &reward);
    }
    m_dots = make<Slidingblock>();
    m_dots->setNum(static_cast<int>(m_pages.size()));
    m_dots->setPosition({m_root->width() / 2, kDotsY});
    // The dots hang on the root and not on the strip, so they stay in place while the pages move.
    m_root->addChild(m_dots);
    m_strip->setSize({placed, kPageView.height});
    m_strip->setPosition({0, 0});
    // Set before the overlay asks for the current prize, which is looked up by m_page. With no
    // prizes the index is still 0, but the lookup returns null and setSelect() changes nothing.
    m_page = 0;
    if (m_share) m_share->setProperty(getCurrentActivityProperty());
    m_dots->setSelect(0);
    // The arrow shows where a page follows.
    m_right->setVisible(m_pages.size() > 1);
    m_left->setVisible(false);
    // Pages move only by showPage(), so the scroll view must not drag them itself; showRows()
    // turns its touches on again.
    m_scroll->disableTouches();
}

// Looks the prize up in the store by id at each call, so the result reflects the stored entry and
// not the copy in m_items. The pointer leads into the store and should not be kept across changes
// to it.
const GameActivityProperty* GameActivityCentre::getCurrentActivityProperty() const {
    if (m_page < 0 || m_page >= static_cast<int>(m_items.size())) return nullptr;
    return records::find(DataManager::sharedDataManager()->getGameCardPartyActivity(), &GameActivityProperty::id,
                         m_items[static_cast<std::size_t>(m_page)].id);
}

void GameActivityCentre::onActivity(Node& tab) {
    // After a press the tabs ignore further ones for kTabRest seconds, which keeps quick tapping
    // from rebuilding the screen each time.
    if (m_tabsResting) return;
    const auto pressed = std::ranges::find_if(m_tabs, [&](const auto& button) { return button.get() == &tab; });
    const auto index = static_cast<std::size_t>(pressed - m_tabs.begin());
    if (pressed == m_tabs.end() || index >= GameActivity::ACTIVITYINFOVEC.size()) return;
    m_tabsResting = true;
    timers().after("tabRest", kTabRest, [this] { m_tabsResting = false; });
    m_activity = GameActivity::ACTIVITYINFOVEC[index];
    refresh();
}

void GameActivityCentre::onRightClick() {
    // Swipes come through here too, so this check also makes them do nothing on activities shown
    // as rows. A press during a move is dropped, not queued.
    if (m_activity.type != ActivityType::CardParty || m_scrolling) return;
    if (m_page + 1 >= static_cast<int>(m_pages.size())) return;
    showPage(m_page + 1);
}

void GameActivityCentre::onLeftClick() {
    if (m_activity.type != ActivityType::CardParty || m_scrolling) return;
    if (m_page <= 0) return;
    showPage(m_page - 1);
}

void GameActivityCentre::showPage(int page) {
    m_page = page;
    // Bringing a page into view means moving the strip to minus that page's x. From page 1 at 625
    // to page 2 at 1250 the target is -1250 and the strip stands at -625, so it moves by -625. The
    // caller must pass a valid page index.
    const float target = -m_pages[static_cast<std::size_t>(page)]->position().x;
    scrollAction(target - m_strip->position().x);
    if (m_share) m_share->setProperty(getCurrentActivityProperty());
    m_dots->setSelect(page);
    m_left->setVisible(page > 0);
    m_right->setVisible(page + 1 < static_cast<int>(m_pages.size()));
}

void GameActivityCentre::scrollAction(float dx) {
    // Blocks both arrows until the last step of the sequence. The distance is measured from the
    // strip's position at the start, so a second move begun midway would add to the first and miss
    // its page.
    m_scrolling = true;
    m_strip->run(act::sequence(act::moveBy(kPageMove, {dx, 0}), act::call([this] { m_scrolling = false; })));
}

bool GameActivityCentre::touchBegan(const Touch& touch) {
    m_touchStart = touch.location;
    return Popup::touchBegan(touch);
}

void GameActivityCentre::touchEnded(const Touch& touch) {
    if (Node::getActiveNode() != this) return;
    const float moved = touch.location.x - m_touchStart.x;
    // A swipe has to cover more than kSwipe. From x 400 to 340 is -60, a move to the left, which
    // brings the next page; exactly 50 either way does nothing.
    if (std::abs(moved) <= kSwipe) return;
    if (moved < 0) {
        onRightClick();
    } else {
        onLeftClick();
    }
}

void GameActivityCentre::onShare() {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareMes);
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    // The overlay is visible only around the screenshot call and already holds the current prize
    // from showPages() or showPage().
    m_share->setVisible(true);
    Utilities::onScreenshot(false, CActivityShareDlg::kShotSize, m_share);
    m_share->setVisible(false);
}
