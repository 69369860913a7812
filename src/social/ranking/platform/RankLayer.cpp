/*
 * Lets the player pick a score type and a scope, and waits for the platform's list of that pair. A
 * tab tap goes through choose to refresh, which sets the tabs, finds out whether the list is
 * loaded, requests it if allowed, and passes it or null to setProperty. Arrival and failure events
 * lead back into refresh with allowRequest false. m_type and m_scope hold the choice that these
 * steps read, and m_ownRank points at the player's own data for it until the next refresh.
 */
#include "social/ranking/platform/RankLayer.h"

#include "common/config/AppConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "shop/CShopLayer.h"
#include "shop/ShopNode.h"
#include "social/share/RankDialog.h"
#include "ui/dialogs/Waitting.h"

namespace {

// The place in these two arrays is the RankType value, since bind casts the index; names and
// handlers must keep the same order.
constexpr std::array<std::string_view, 4> kTypeTabs{"moneybtn", "weekbtn", "lovebtn", "dsfBtn"};
constexpr std::array<std::string_view, 4> kTypeHandlers{"onMoney", "onWeek", "onLove", "onDsf"};
// These four arrays and kKinds are indexed by RankTypeTag: entry 2 pairs m_nearbyBtn with the
// handler _world and RankListKind::World.
constexpr std::array<std::string_view, 3> kScopeTabs{"m_cityBtn", "m_friendBtn", "m_nearbyBtn"};
constexpr std::array<std::string_view, 3> kScopeHandlers{"_city", "_friend", "_world"};
constexpr std::array<std::string_view, 3> kNormalCaptions{"cityTTFNormal", "fridenTTFNormal", "wordlTTFNormal"};
constexpr std::array<std::string_view, 3> kHighCaptions{"cityTTFHigh", "fridenTTFHigh", "wordlTTFHigh"};

constexpr std::string_view kShareTexts[] = {
    "看我的资产排行，就知我实力超群，请叫我Tamrel大土豪！",
    "赌王赌圣靠边站，Veziv技术流，还得看咱的！",
    "让你看看什么叫做魅力四射，光芒万丈！",
    "看看我在比赛中的成绩，是不是很强啊！",
};

/// The platform's list of a scope, by RankTypeTag.
constexpr RankListKind kKinds[] = {RankListKind::Area, RankListKind::Friend, RankListKind::World};

CVornGenerate& platform() {
    return *CVornGenerate::sharedVornGenerate();
}

// Rests on both enums giving the same number to the same score; the event checks in onEventDone
// compare by number as well.
enumRankScoreType scoreTypeOf(RankType type) {
    return static_cast<enumRankScoreType>(type);
}

}  // namespace

RankLayer* RankLayer::showRankLayer(engine::Node* parent) {
    const auto panel = engine::make<RankLayer>();
    panel->open(parent);
    CUmengGenerate::sharedUmengGenerate()->onEventOpenRank();
    return panel.get();
}

RankLayer::RankLayer() : Popup(Stacking::Panel) {
    // The shop node's kind is registered before the layout is read, and buildRankList dereferences
    // nodes that reading binds, so this order matters.
    ShopNode::registerKind();
    loadLayout("ranklayer");
    const RankListParts parts = buildRankList(*m_rankBg, *m_list, *m_notice, *m_shareButton);
    m_scroll = parts.scroll;
    m_spinner = parts.spinner;
}

RankLayer::~RankLayer() {
    engine::TextureCache::shared().dropUnused();
}

void RankLayer::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("_notic", m_notice);
    layout.member("m_shareBtn", m_shareButton);
    layout.member("rankBg", m_rankBg);
    layout.member("tipTTF", m_tip);
    for (std::size_t i = 0; i < kTypeTabs.size(); ++i) {
        layout.member(kTypeTabs[i], m_typeTabs[i]);
        layout.handler(kTypeHandlers[i], [this, i] { choose(static_cast<RankType>(i), m_scope); });
    }
    for (std::size_t i = 0; i < kScopeTabs.size(); ++i) {
        layout.member(kScopeTabs[i], m_scopeTabs[i]);
        layout.member(kNormalCaptions[i], m_normalCaptions[i]);
        layout.member(kHighCaptions[i], m_highCaptions[i]);
        // A scope tab keeps the score type, as a score tab keeps the scope; `i` is captured by
        // value because the handler outlives the loop.
        layout.handler(kScopeHandlers[i], [this, i] { choose(m_type, static_cast<RankTypeTag>(i)); });
    }
    layout.handler("CloseBtn", [this] { HideLayer(); });
    layout.handler("OnShare", [this] { OnShare(); });
}

void RankLayer::entered() {
    Popup::entered();
    m_type = RankType::Chips;
    m_scope = RankTypeTag::Area;
    m_tip->setVisible(!AppConfig::getInstance()->isOn(AppSwitch::BtnMoneyBank));
    refresh(true);
}

void RankLayer::choose(RankType type, RankTypeTag scope) {
    m_type = type;
    m_scope = scope;
    m_page = 0;
    refresh(true);
}

void RankLayer::setBtnsBg(RankType type, RankTypeTag scope) {
    for (std::size_t i = 0; i < m_typeTabs.size(); ++i) m_typeTabs[i]->setEnabled(static_cast<RankType>(i) != type);
    for (std::size_t i = 0; i < m_scopeTabs.size(); ++i) {
        const bool current = static_cast<RankTypeTag>(i) == scope;
        m_scopeTabs[i]->setEnabled(!current);
        m_normalCaptions[i]->setVisible(!current);
        m_highCaptions[i]->setVisible(current);
    }
}

void RankLayer::refresh(bool allowRequest) {
    setBtnsBg(m_type, m_scope);
    // Cleared first, so that no share can use the former choice's data while the new list is
    // awaited.
    m_ownRank = nullptr;
    bool mayRequest = false;
    // A score type's first refresh may request whatever allowRequest says, and m_shown keeps that
    // first scope, as nothing overwrites it. If chips opened in area, a tap on friends may
    // request, but going back to area only reads what has loaded.
    if (const auto shown = m_shown.find(m_type); shown == m_shown.end()) {
        m_shown.emplace(m_type, m_scope);
        mayRequest = true;
    } else {
        mayRequest = allowRequest && shown->second != m_scope;
    }
    const RankListKind kind = kKinds[static_cast<int>(m_scope)];
    const enumRankScoreType scoreType = scoreTypeOf(m_type);
    const bool loaded = platform().IsLoadRankFinished(kind, scoreType);
    if (loaded) {
        m_ownRank = &platform().GetMySelfRankData(kind, scoreType);
    } else if (mayRequest) {
        platform().onRequestRankData(kind, scoreType, kRequestedRows);
    }
    setShareButtonEnable(false);
    setProperty(loaded ? &platform().GetVornRankListData(kind, scoreType) : nullptr);
}

void RankLayer::setProperty(const std::vector<stVornUserData*>* list) {
    // The panel has no row of its own for the platform's users: it only stops waiting.
    m_list->clear();
    // An empty list is not null, so it also ends the wait.
    m_spinner->setVisible(list == nullptr);
}

bool RankLayer::isWaiting() const {
    return m_spinner->isVisible();
}

void RankLayer::setShareButtonEnable(bool enable) {
    m_shareButton->setEnabled(enable);
    m_shareButton->setColor(enable ? engine::Color{255, 255, 255} : engine::Color{128, 128, 128});
}

std::string_view RankLayer::GetShareSendText() const {
    const auto type = static_cast<std::size_t>(m_type);
    return type < std::size(kShareTexts) ? kShareTexts[type] : "";
}

void RankLayer::OnShare() {
    m_share.open(*this, m_ownRank, m_type, m_scope);
}

void RankLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::FriendRankingArrived:
        case Event::WorldRankingArrived:
        case Event::AreaRankingArrived:
            // The scope is not compared: an arrival for another scope only makes refresh look
            // again at the chosen one.
            if (data.number() == static_cast<int>(m_type)) refresh(false);
            break;
        case Event::FriendRankingFailed:
        case Event::WorldRankingFailed:
        case Event::AreaRankingFailed:
            // Failures carry a struct rather than a number; when `as` gives null, the test stops
            // before scoreType is read.
            if (const auto* failure = data.as<PlatformFailure>();
                failure && static_cast<int>(failure->scoreType) == static_cast<int>(m_type)) {
                refresh(false);
            }
            break;
        default: break;
    }
}
