/*
 * Shows one ranking at a time in pages of rows, with tabs for the types. A tab, a page cell or a
 * ranking event leads to refresh(), which takes the rows from the shared RankData if they are
 * fresh, or may request them, and passes what it has to setProperty() to rebuild the list. News of
 * a ranking comes back through onEventDone(), which refreshes again. Taps are recognised by the
 * panel itself: touchesChanged() filters them and tapped() turns the page.
 */
#include "social/ranking/RankLayer2.h"

#include <fmt/format.h>
#include <cmath>

#include "common/config/AppConfig.h"
#include "common/sound/Sounds.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornTypes.h"
#include "shop/CShopLayer.h"
#include "shop/ShopNode.h"
#include "social/ranking/RankItem.h"
#include "social/share/RankDialog.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/RankPageCell.h"

namespace {

// Tags by which tapped() tells the two page cells apart.
constexpr int kPreviousPage = -1;
constexpr int kNextPage = -2;
constexpr float kTapSlack = 15;
constexpr engine::Size kPageRow{931, 90};

/// The tab buttons in the order of the rank types.
constexpr std::array<std::string_view, 4> kTabNames{"moneybtn", "weekbtn", "lovebtn", "dsfBtn"};
constexpr std::array<std::string_view, 4> kTabHandlers{"onMoney", "onWeek", "onLove", "onDsf"};

// One text for each rank type, in the order of the types, as GetShareSendText() uses the type as
// index.
constexpr std::string_view kShareTexts[] = {
    "看我的资产排行，就知我实力超群，请叫我Tamrel大土豪！",
    "赌王赌圣靠边站，Veziv技术流，还得看咱的！",
    "让你看看什么叫做魅力四射，光芒万丈！",
    "看看我在比赛中的成绩，是不是很强啊！",
};

RankData& store() {
    return *RankData::sharedRankData();
}

}  // namespace

RankLayer2* RankLayer2::showRankLayer(engine::Node* parent) {
    const auto panel = engine::make<RankLayer2>();
    panel->open(parent);
    return panel.get();
}

RankLayer2::RankLayer2() : Popup(Stacking::Panel) {
    ShopNode::registerKind();
    loadLayout("ranklayer2");
    const RankListParts parts = buildRankList(*m_rankBg, *m_list, *m_notice, *m_shareButton);
    m_scroll = parts.scroll;
    m_spinner = parts.spinner;
    // The panel tells taps on the rows itself, from the fingers that nothing else has taken.
    enableTouches({.inSets = true});
}

RankLayer2::~RankLayer2() {
    engine::TextureCache::shared().dropUnused();
}

void RankLayer2::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("_notic", m_notice);
    layout.member("m_shareBtn", m_shareButton);
    layout.member("rankBg", m_rankBg);
    layout.member("empty", m_empty);
    layout.member("tipTTF", m_tip);
    for (std::size_t type = 0; type < kTabNames.size(); ++type) {
        layout.member(kTabNames[type], m_tabs[type]);
        // The type is captured by value, as the loop variable is gone when a tab is pressed.
        layout.handler(kTabHandlers[type], [this, type] { show(static_cast<RankType>(type)); });
    }
    layout.handler("CloseBtn", [this] { HideLayer(); });
    layout.handler("OnShare", [this] { OnShare(); });
}

void RankLayer2::entered() {
    Popup::entered();
    m_type = RankType::Chips;
    m_tag = RankTypeTag::Area;
    m_tip->setVisible(!AppConfig::getInstance()->isOn(AppSwitch::BtnMoneyBank));
    refresh(true);
}

void RankLayer2::show(RankType type) {
    m_type = type;
    // The page belongs to the list left behind, so a new type starts at its first.
    m_page = 0;
    refresh(true);
}

void RankLayer2::setBtnsBg(RankType type, RankTypeTag) {
    // The current type's tab is disabled and the others enabled, so it cannot be pressed again.
    for (std::size_t tab = 0; tab < m_tabs.size(); ++tab) m_tabs[tab]->setEnabled(static_cast<RankType>(tab) != type);
}

void RankLayer2::refresh(bool allowRequest) {
    engine::log::debug("RankLayer2::refresh ");
    setBtnsBg(m_type, m_tag);
    store().currentType = m_type;
    bool mayRequest = false;
    // A type seen for the first time on this panel may be requested even when allowRequest is
    // false; later only if that is true and the tag differs from the one noted then.
    if (const auto shown = m_shown.find(m_type); shown == m_shown.end()) {
        m_shown.emplace(m_type, m_tag);
        mayRequest = true;
    } else {
        mayRequest = allowRequest && shown->second != m_tag;
    }
    RankData::Ranking& ranking = store().ranking(m_type);
    m_rows.clear();
    if (ranking.isFresh()) {
        // The panel works on a copy, so a change of the stored ranking shows only after the next
        // refresh.
        m_rows = ranking.rows;
        store().ownRow = ranking.ownRow;
    } else if (mayRequest) {
        ChannelManager::getIntance()->getRankInfo(static_cast<int>(m_type));
        // The time is noted along with the request, without waiting for the answer.
        ranking.fetchTime = engine::Clock::unixSeconds();
    }
    // Off first; setProperty() turns it on again if the own rank is good enough.
    setShareButtonEnable(false);
    setProperty(m_rows);
}

void RankLayer2::addPageCell(int tag, std::string_view title) {
    const auto cell = RankPageCell::create();
    cell->setData(tag == kPreviousPage ? 0 : 1, title);
    cell->setSize(kPageRow);
    cell->setTag(tag);
    m_list->addNode(cell);
}

void RankLayer2::setProperty(const std::vector<RankData::RankDataStruct>& list) {
    m_list->clear();
    m_spinner->setVisible(false);
    // A shorter list than the one paged through shows its last page.
    const int count = static_cast<int>(list.size());
    // If a page held 10 rows, 25 rows would allow pages 0 to 2: page 5 becomes 2, starting at
    // index 20 with 5 rows. An empty list gives page 0.
    m_page = std::clamp(m_page, 0, std::max(0, (count - 1) / kRowsPerPage));
    engine::log::debug("m_rankPage {}:", m_page);
    const int first = m_page * kRowsPerPage;
    const int rows = std::min(kRowsPerPage, count - first);
    if (rows >= 1 && m_page >= 1) addPageCell(kPreviousPage, "上一页");
    for (int index = first; index < first + rows; ++index) {
        const auto item = engine::make<RankItem>();
        m_list->addNode(item);
        engine::log::debug("index : {}", index);
        item->setProperty(index, list[index], m_type);
    }
    if (first + kRowsPerPage < count) addPageCell(kNextPage, "下一页");
    m_empty->setVisible(count == 0);

    const RankData::RankDataStruct& own = store().ownRow;
    // Ranks beyond kLastShownRank count as unranked: the notice says so and sharing stays off.
    if (own.rank <= kLastShownRank) {
        setShareButtonEnable(true);
        m_notice->setText(fmt::format("你当前的排名: 第 {} 名 ,得分: {}", own.rank, own.score));
    } else {
        m_notice->setText("未进排行榜");
    }
    m_list->updateList(1);
    // The rows, narrower than the view and its page cells, stand in its middle.
    for (const auto& node : m_list->children()) {
        if (dynamic_cast<RankItem*>(node.get())) node->setX(std::floor((kView.width - node->width()) / 2));
    }
    m_scroll->scrollToTop();
    // The previous-page cell waits just above the view, with the first row at its top.
    if (rows >= 1 && m_page >= 1) m_scroll->setOffset(m_scroll->offset() + engine::Point{0, kPageRow.height});
}

std::string_view RankLayer2::GetShareSendText() const {
    return kShareTexts[static_cast<int>(m_type)];
}

void RankLayer2::setShareButtonEnable(bool enable) {
    m_shareButton->setEnabled(enable);
    m_shareButton->setColor(enable ? engine::Color{255, 255, 255} : engine::Color{128, 128, 128});
}

void RankLayer2::OnShare() {
    m_share.open(*this, nullptr, m_type, m_tag);
}

void RankLayer2::onEventDone(Event id, const EventData& data) {
    engine::log::debug("RankLayer2::onEventDone:{}", static_cast<int>(id));
    switch (id) {
        case Event::RankInfo:
            if (data.number() != 0) refresh(false);
            break;
        case Event::FriendRankingArrived:
        case Event::WorldRankingArrived:
        case Event::AreaRankingArrived:
            // Answers for a type other than the one on show leave the list as it is.
            if (data.number() == static_cast<int>(m_type)) refresh(false);
            break;
        case Event::FriendRankingFailed:
        case Event::WorldRankingFailed:
        case Event::AreaRankingFailed:
            // The test for null comes first, so data of another kind is passed over.
            if (const auto* failure = data.as<PlatformFailure>();
                failure && static_cast<int>(failure->scoreType) == static_cast<int>(m_type)) {
                refresh(false);
            }
            break;
        default: break;
    }
}

void RankLayer2::touchesChanged(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    if (phase != engine::TouchPhase::Ended || touches.size() != 1) return;
    const engine::Touch& touch = touches.front();
    const engine::Point moved = touch.location - touch.start;
    // A finger that moved by 10 and 14 still taps; 15 along either axis makes it a drag.
    if (std::abs(moved.x) >= kTapSlack || std::abs(moved.y) >= kTapSlack) return;
    tapped(touch.location);
}

void RankLayer2::tapped(engine::Point at) {
    engine::Node* node = m_list->clickOn(at);
    if (!node) return;
    // A row scrolled out of the view cannot be tapped.
    const engine::Rect view = m_scroll->worldBox();
    const engine::Rect box = node->worldBox();
    // A row partly in view still counts: in a view from 0 to 500, one from 480 to 580 passes.
    if (box.y > view.top() || box.top() < view.y) return;
    Utilities::PlayCommonSound(enumCommonSound::ButtonClick);
    // Rows only make the click sound; page cells go on to turn the page.
    if (!dynamic_cast<RankPageCell*>(node)) return;
    if (node->tag() == kPreviousPage && m_page > 0) --m_page;
    // No upper check is needed here, as setProperty() clamps the page to the last one.
    if (node->tag() == kNextPage) ++m_page;
    // This clears the list that holds the node, so the node must not be used afterwards.
    refresh(false);
}
