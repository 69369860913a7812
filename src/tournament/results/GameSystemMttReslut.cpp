/*
 * Fetches the past results of a tournament and builds them into a scrolling list. setProperty
 * takes the rows from the process-wide cache or sends a request, whose answer comes back as an
 * event to onAnswer and is cached first. Both ways end in refresh, which sorts the rows and starts
 * a frame timer; addNextRow then adds a row a frame, with a header where the date changes, and
 * shows the list when none is left.
 */
#include "tournament/results/GameSystemMttReslut.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "net/CHttpHandle.h"
#include "state/DataManager.h"
#include "tournament/results/GameSystemMttReslutItem.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

using namespace engine;

namespace {

constexpr Size kViewSize{965, 470};
constexpr float kHeaderHeight = 60;
constexpr Color kHeaderColor{0, 0, 0, 30};
constexpr Color kHeaderTextColor{200, 204, 255};
constexpr float kHeaderFontSize = 20;
// y is half of kHeaderHeight, which centres the label in its band; change the two together.
constexpr Point kHeaderTextAt{25, 30};

/// When the service was last asked, for any match; 0 for never.
std::int64_t s_lastRequest = 0;

}  // namespace

// Made on first use and handed out by reference, so a caller's changes reach every window.
std::map<int, std::vector<MttRewardInfo>>& GameSystemMttReslut::MTTREWARDS() {
    static std::map<int, std::vector<MttRewardInfo>> answers;
    return answers;
}

void GameSystemMttReslut::clearCache() {
    MTTREWARDS().clear();
    s_lastRequest = 0;
}

void GameSystemMttReslut::show(Node* parent, int matchId) {
    const Game_Mtt_Data* mtt = clientState().getMttData(matchId);
    if (!mtt) {
        log::warning("No definition of tournament {} to show the results of", matchId);
        return;
    }
    const auto window = create();
    window->open(parent);
    window->setProperty(*mtt);
}

GameSystemMttReslut::GameSystemMttReslut() {
    loadLayout("MTTgmaejiguo");
    m_list = ListContainer::create();
    m_scroll = make<ScrollView>(kViewSize, m_list, ScrollView::Direction::Vertical);
    m_scroll->setAnchor({0, 0});
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_container->addChild(m_scroll);
    m_tip->setVisible(false);
    setKeysEnabled(true);
}

void GameSystemMttReslut::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("container", m_container);
    layout.member("tip", m_tip);
    layout.handler("onClose", [this] { close(); });
}

void GameSystemMttReslut::setProperty(const Game_Mtt_Data& mtt) {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = Waitting::create();
    m_spinner->setPosition(size().center());
    addChild(m_spinner);
    m_mtt = mtt;
    const std::int64_t now = Clock::unixSeconds();
    const auto cached = MTTREWARDS().find(mtt.nId);
    // The time is shared by all matches while the rows are per match. Match A, asked for at 1000,
    // is shown from the cache until 1300; if B is first asked for at 1200, A's rows serve until
    // 1500. A match with no entry is asked for at once, and a clock set back keeps the cached
    // rows.
    if ((now - s_lastRequest > kFreshSeconds && now > s_lastRequest) || cached == MTTREWARDS().end()) {
        request();
        s_lastRequest = now;
        return;
    }
    m_tip->setVisible(cached->second.empty());
    // refresh takes its rows by value, so its sorting and moving leave the cache as it is.
    refresh(cached->second);
}

void GameSystemMttReslut::request() {
    m_waiting = true;
    CHttpHandle::shareHttpHandle()->sendGetData(fmt::format("{}mttawardrecs.php?matchid={}", getConfigUrl(), m_mtt.nId),
                                                HttpTag::kMttRewards);
}

void GameSystemMttReslut::onAnswer(std::string_view body) {
    auto answer = parseMttRewards(body);
    if (!answer) {
        log::warning("The results of tournament {} are not JSON", m_mtt.nId);
        return;
    }
    // An empty answer names no match: it is the one that this window waits for. An answer of another match is
    // kept for its own window.
    if (answer->rows.empty()) {
        if (!m_waiting) return log::warning("An empty tournament result came unasked");
        answer->matchId = m_mtt.nId;
    }
    // Stored before the match is compared, so that an answer for another match is kept too. The
    // rows are copied here because refresh takes them over below.
    MTTREWARDS()[answer->matchId] = answer->rows;
    if (answer->matchId != m_mtt.nId) return;
    m_waiting = false;
    m_tip->setVisible(answer->rows.empty());
    refresh(std::move(answer->rows));
}

void GameSystemMttReslut::refresh(std::vector<MttRewardInfo> rows) {
    // Stable, so rows that compareRes holds equal keep the order of the answer.
    std::ranges::stable_sort(rows, compareRes);
    m_rows = std::move(rows);
    std::ranges::reverse(m_rows);  // Taken from the back, one a frame.
    // Forgets the date of an earlier fill, or the first row could miss its header.
    m_lastHeader.clear();
    m_list->setVisible(false);
    m_list->clear();
    timers().everyFrame("rows", [this](float) { addNextRow(); });
}

void GameSystemMttReslut::addNextRow() {
    // Three rows take three calls and the fourth ends the fill; with no rows the first call does.
    if (m_rows.empty()) {
        timers().cancel("rows");
        m_list->updateList(1);
        // The rows, narrower than the headers, stand in the middle of the list.
        for (const auto& node : m_list->m_nodeVec) node->setX(std::floor((kViewSize.width - node->width()) / 2));
        m_scroll->scrollToTop();
        if (m_spinner) m_spinner->setVisible(false);
        m_list->setVisible(true);
        return;
    }
    const MttRewardInfo row = std::move(m_rows.back());
    m_rows.pop_back();
    // Compared only with the row before, so one header per run relies on the sort keeping a run's
    // rows together.
    if (row.beginTime != m_lastHeader) addHeader(row.beginTime);
    const auto item = GameSystemMttReslutItem::create();
    item->setProperty(row);
    m_list->addNode(item);
}

void GameSystemMttReslut::addHeader(const std::string& beginTime) {
    m_lastHeader = beginTime;
    const auto band = make<ColorLayer>(kHeaderColor);
    band->setSize({kViewSize.width, kHeaderHeight});
    band->setAnchor({0, 0});
    // Keeps the band's alpha of 30 from fading the label too.
    band->setCascadeOpacity(false);
    const auto label = band->add<Label>(fmt::format("【{}】", beginTime), kHeaderFontSize);
    label->setColor(kHeaderTextColor);
    label->setAnchor({0, 0.5f});
    label->setPosition(kHeaderTextAt);
    m_list->addNode(band);
}

void GameSystemMttReslut::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::MatchRewardsDownloaded:
            if (data.isText()) onAnswer(data.text());
            break;
        case Event::SngResult: removeFromParent(); break;
        default: break;
    }
}
