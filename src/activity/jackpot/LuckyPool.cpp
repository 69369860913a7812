/*
 * Shows the jackpot in a popup whose three tabs share one scrolled list. selectTab() empties that
 * list and refills it, with texts from the downloaded configuration or with one winner row per
 * frame. The constructor asks the server for the winners, while the configuration is asked for
 * when a text tab finds no lines. Answers arrive in onEventDone(), which stores them and runs
 * selectTab() again if the open tab depends on them.
 */
#include "activity/jackpot/LuckyPool.h"

#include "activity/jackpot/LuckyPoolItem.h"
#include "common/config/ServerUrls.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;
constexpr std::string_view kAddingRows = "addRows";
constexpr float kTapSlack = 10;
constexpr float kLineWrap = 850;
/// Room beside the panel for its close button, in design units.
constexpr float kSideRoom = 72;
/// The room type's entry of "buy", from room type 1.
constexpr std::string_view kPriceNames[] = {"Junior", "Middle", "Senior", "Master"};

void requestConfig() {
    CHttpHandle::shareHttpHandle()->sendGetData(getResBaseUrl() + "/luckyPool.xml", HttpTag::kLuckPool);
}

int currentRoomType() {
    return static_cast<int>(clientState().roomInfo().roomType);
}

}  // namespace

void LuckyPool::show(Node* parent) {
    make<LuckyPool>()->open(parent);
}

LuckyPool::LuckyPool() : Popup(Stacking::Panel) {
    loadLayout("gamejiangchi");
    // The rows keep their width; a narrow window sees the whole panel smaller.
    const float room = windowSize().width - kSideRoom;
    // A panel 1160 wide in a window of 1000 has 928 units of room and is scaled to 0.8. A panel
    // that fits keeps its scale.
    if (room < getBackGround()->width()) getBackGround()->setScale(room / getBackGround()->width());
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);
    m_spinner = Waitting::create();
    m_spinner->setPosition(windowSize().center());
    addChild(m_spinner);
    m_spinner->setVisible(false);
    // The answer comes as Event::JackpotRewardList and fills m_winners, whichever tab is open by
    // then.
    SendRoomServerData(Proto::stBonusListC());
    showSwitch();
    // The pool of the room as its enter answer gave it.
    showPool(clientState().getBounsInfo().amount);
}

void LuckyPool::bind(LayoutBindings& layout) {
    bindFrame(layout, "background");
    layout.member("list", m_scroll);
    layout.member("rewardBar", m_rewardBar);
    layout.member("noWinners", m_noWinners);
    layout.member("container", m_container);
    layout.member("rewardBtn", m_rewardButton);
    layout.member("ruleBtn", m_ruleButton);
    layout.member("bonusBtn", m_bonusButton);
    layout.member("chip", m_chip);
    layout.member("buy", m_buy);
    layout.member("m_autoCarry_checked", m_checked);
    layout.member("m_autoCarry_unchecked", m_unchecked);
    layout.handler("onClose", [this] { close(); });
    layout.handler("onReward", [this] { selectTab(Tab::Reward); });
    layout.handler("onBonus", [this] { selectTab(Tab::Bonus); });
    layout.handler("onRule", [this] { selectTab(Tab::Rule); });
    layout.handler("onSignUp", [this] { onSignUp(); });
}

void LuckyPool::entered() {
    Popup::entered();
    // The first tab is chosen on entering, when the constructor has already made the list and the
    // spinner that selectTab() uses.
    selectTab(Tab::Bonus);
}

void LuckyPool::showPool(Proto::Chips amount) {
    m_chip->setText(Utilities::GetMoneyString(static_cast<std::int64_t>(amount), kAmountDigits));
}

void LuckyPool::showSwitch() {
    m_checked->setVisible(clientState().isBuyLuckyPool());
}

void LuckyPool::selectTab(Tab tab) {
    m_tab = tab;
    // Must come before the list is emptied and refilled, or the timer of the winners' tab would go
    // on adding rows beneath another tab's text.
    stopAdding();
    m_spinner->setVisible(false);
    m_noWinners->setVisible(false);
    m_list->clear();
    // The open tab's button is disabled, so a second tap cannot restart it. onEventDone() can
    // still do so by calling selectTab() itself.
    m_bonusButton->setEnabled(tab != Tab::Bonus);
    m_ruleButton->setEnabled(tab != Tab::Rule);
    m_rewardButton->setEnabled(tab != Tab::Reward);
    m_rewardBar->setVisible(tab == Tab::Reward);
    if (tab == Tab::Reward) return onReward();
    // The prize lines stand for the whole configuration: while they are empty, the rule tab
    // requests it too.
    if (m_prizeLines.empty()) {
        requestConfig();
        m_spinner->setVisible(true);
        return;
    }
    // The lines start at the list's left edge, so no sideways offset is needed to bring them into view.
    if (tab == Tab::Bonus) return showLines(m_prizeLines, {966, 400});
    showLines(m_ruleLines, {966, 330});
}

void LuckyPool::showLines(const std::vector<RichTextFormat>& lines, Size view) {
    for (const RichTextFormat& line : lines) {
        const auto label = Layout::create<Label>("label", "body left");
        label->setFontSize(line.size);
        label->setColor(line.color);
        label->setVerticalAlign(VerticalAlign::Top);
        label->setWrapWidth(kLineWrap);
        label->setText(line.text);
        m_list->addNode(label);
    }
    m_scroll->setSize(view);
    // Set on each fill, since the winners' tab leaves its own 280 in the same list. The view's
    // size is set anew for the same reason.
    m_list->m_fMinHeight = 330;
    m_list->updateList(1);
    m_scroll->scrollToTop();
}

void LuckyPool::onReward() {
    // Rows are taken from the end of m_winners backwards. Of 30 winners, indices 29 down to 9 are
    // shown, which makes the 21 rows allowed. With no winners this is -1, and the first call of
    // addWinnerRow() goes straight to its finish.
    m_nextRow = static_cast<int>(m_winners.size()) - 1;
    m_spinner->setVisible(true);
    m_scroll->setSize({966, 340});
    m_list->m_fMinHeight = 280;
    // One row per frame spreads the cost of loading the layouts and cards. The name is the key by
    // which stopAdding() cancels the timer.
    timers().everyFrame(kAddingRows, [this](float) { addWinnerRow(); });
}

void LuckyPool::addWinnerRow() {
    // The limit counts the nodes in the list, which works because selectTab() emptied it before
    // the first row.
    if (m_nextRow >= 0 && std::ssize(m_list->m_nodeVec) < kMostWinnersShown) {
        const auto row = make<LuckyPoolItem>();
        m_list->addNode(row);
        row->setProperty(m_winners[static_cast<std::size_t>(m_nextRow)]);
        --m_nextRow;
        // Each row takes its place as it comes, so the rows below the view are left undrawn rather than piled up on
        // the first.
        m_list->updateList(1);
        m_scroll->scrollToTop();
        return;
    }
    // Reached once, when the winners run out or the limit is met: the timer ends, the spinner
    // goes, and the notice appears if no row was added.
    m_list->updateList(1);
    m_scroll->scrollToTop();
    stopAdding();
    m_spinner->setVisible(false);
    m_noWinners->setVisible(m_list->m_nodeVec.empty());
}

void LuckyPool::stopAdding() {
    timers().cancel(kAddingRows);
    m_nextRow = -1;
}

void LuckyPool::parseConfig(std::string_view text) {
    m_prizeLines.clear();
    m_ruleLines.clear();
    const auto root = XmlElement::parse(text, "Root");
    if (!root) {
        log::warning("the jackpot's configuration is no XML of a Root");
        return;
    }
    appendRichText(root.child("Reward"), m_prizeLines);
    appendRichText(root.child("Rule"), m_ruleLines);
    const int type = currentRoomType();
    // Room types count from 1 and the names from 0, so type 3 reads "Senior". Any type outside 1
    // to 4, or a missing entry, leaves the price label as it was.
    if (type >= 1 && type <= std::ssize(kPriceNames)) {
        if (const auto price = root.child("buy").child(kPriceNames[type - 1])) m_buy->setText(price.content());
    }
}

// Flips the switch at once, without waiting for an answer. The flag and the record for the room
// type change together, and the server is told the new state: 1 for on, 0 for off. Only switching
// on is reported to the analytics.
void LuckyPool::onSignUp() {
    auto& state = clientState();
    const auto type = state.roomInfo().roomType;
    Proto::stBuyLuckyPoolC request;
    if (state.isBuyLuckyPool()) {
        state.setBuyLuckyPool(false);
        request.on = 0;
        state.removeBuyLuckPool(type);
    } else {
        state.setBuyLuckyPool(true);
        CUmengGenerate::sharedUmengGenerate()->onEventBuyLuckyPool();
        state.addBuyLuckPool(type);
        request.on = 1;
    }
    SendRoomServerData(request);
    showSwitch();
}

void LuckyPool::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::JackpotConfigDownloaded:
            parseConfig(data.text());
            // The reward tab does not use these texts, and running it again would throw away the
            // rows it has already added.
            if (m_tab != Tab::Reward) selectTab(m_tab);
            return;
        case Event::JackpotInfo:
            if (const auto* info = data.as<Proto::stBonusInfo>()) showPool(info->amount);
            return showSwitch();
        case Event::JackpotRewardList:
            if (const auto* list = data.as<Proto::ListView<Proto::stBonusList>>()) {
                // Copied into the panel, because addWinnerRow() reads the winners over many later
                // frames.
                m_winners.assign(list->begin(), list->end());
                // Rows already added belong to the list before: the tab starts again on the new one.
                if (m_tab == Tab::Reward) selectTab(Tab::Reward);
            }
            return;
        default: return;
    }
}

bool LuckyPool::touchBegan(const Touch& touch) {
    m_touchStart = touch.location;
    return true;
}

// A tap may drift by up to 10 units on each axis; a longer move counts as a drag and never closes
// the panel.
void LuckyPool::touchEnded(const Touch& touch) {
    const Point end = touch.location;
    if (std::abs(end.x - m_touchStart.x) > kTapSlack || std::abs(end.y - m_touchStart.y) > kTapSlack) return;
    const Size window = windowSize();
    // The middle four fifths of the window, whatever the panel's own size. In a window of 1000 by
    // 600 it spans 100 to 900 across and 60 to 540 up, and a tap beyond it closes the panel.
    const Rect centre{window.width * 0.1f, window.height * 0.1f, window.width * 0.8f, window.height * 0.8f};
    if (!centre.contains(end)) close();
}
