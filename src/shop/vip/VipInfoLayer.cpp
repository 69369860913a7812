/*
 * Shows the player's VIP level, his progress to the next one and a page of privileges for each
 * level. The level count, thresholds and page texts come from the localization table, the player's
 * own figures from the client state. The constructor builds the bar and the pages, entering fills
 * in the figures, and each refresh of the role data fills them in again. The arrow buttons only
 * start a jump; the page list's callback then updates m_page and the title.
 */
#include "shop/vip/VipInfoLayer.h"

#include "common/text/Localization.h"
#include "engine/core/Numbers.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr Size kPage{650, 110};
constexpr float kPagesY = 130;
constexpr float kTextSize = 24;
constexpr float kGap = 8;
constexpr float kButtonPause = 0.3f;

/// The unsigned number of a text of the localization table; 0 when it reads as none.
std::int64_t number(const std::string& key) {
    return leadingNumber<std::uint32_t>(Localization::localizationString(key)).value_or(0);
}

}  // namespace

void VipInfoLayer::showVipInfoLayer(Node* parent) {
    make<VipInfoLayer>()->open(parent);
}

// The page loop and the button limits rest on this count; a text that reads as no number gives 0
// levels and so no pages.
VipInfoLayer::VipInfoLayer() : m_levels(static_cast<int>(number("vipgoldnum"))) {
    loadLayout("vippanel");
    m_bar = make<Progress>("vippanel_lan_a.png");
    m_bar->setAnchor({0, 0});
    m_bar->setPosition({1, 4});
    m_bar->setPercent(50);
    m_numBar->addChild(m_bar);

    m_pages = JumpScrollView::create(kPage, make<Menu>(), [this] { onCellJumped(); });
    m_pages->setAnchor({0, 0});
    m_pages->setPosition({m_back->width() / 2 - kPage.width / 2, kPagesY});
    m_pages->setName("vipPages");
    m_back->addChild(m_pages);
    // Level 0 is the ordinary player: with 5 levels the texts run from vipdescrip0 to vipdescrip4.
    for (int i = 0; i < m_levels; ++i) {
        const auto text = make<Label>(Localization::localizationString(fmt::format("vipdescrip{}", i)), kTextSize);
        text->setWrapWidth(kPage.width - 40);
        text->setAlign(Align::Center);
        const auto page = make<Node>();
        page->setSize(kPage);
        text->setPosition({kPage.width / 2, kPage.height / 2});
        page->addChild(text);
        m_pages->addClickCell(page, i, kPage, nullptr);
    }
    m_pages->jumpToPage(0, false);
    // Sets the first title here, so that it does not depend on the jump calling back.
    resetTitle();
    setKeysEnabled(true);
}

void VipInfoLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    layout.member("m_backSprite", m_back);
    layout.member("_currentVIP", m_currentVIP);
    layout.member("_btoBe", m_btoBe);
    layout.member("_vipNext", m_vipNext);
    layout.member("_needgold", m_needGold);
    layout.member("_currentNum", m_currentNum);
    layout.member("t1", m_t1);
    layout.member("t2", m_t2);
    layout.member("_numBar", m_numBar);
    layout.handler("CloseBtn", [this] { removeFromParent(); });
    layout.handler("_preBtn", [this] { OnPreBtnClick(); });
    layout.handler("_nextBtn", [this] { OnNextBtnClick(); });
    layout.handler("_chargeBtn", [this] { OnChangeBtnClick(); });
}

void VipInfoLayer::entered() {
    Popup::entered();
    updateData();
}

void VipInfoLayer::onEventDone(Event id, const EventData&) {
    if (id == Event::RoleDataRefreshed) updateData();
}

void VipInfoLayer::resetTitle() {
    m_vipNext->setText(m_page > 0 ? fmt::format("VIP {} 特权", m_page) : "普通玩家权利");
}

void VipInfoLayer::onCellJumped() {
    // With no levels the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the inner max makes it 0.
    m_page = std::clamp(m_pages->getCurPageIdx(), 0, std::max(m_levels - 1, 0));
    resetTitle();
}

void VipInfoLayer::OnPreBtnClick() {
    // Both buttons check both flags, so a press on either one blocks the pair for 0.3 seconds
    // while the pages move.
    if (!m_preReady || !m_nextReady || m_page <= 0) return;
    m_preReady = false;
    m_pages->jumpToPage(m_page - 1, true);
    timers().after("pre", kButtonPause, [this] { reSetPreBtn(); });
}

void VipInfoLayer::OnNextBtnClick() {
    if (!m_preReady || !m_nextReady || m_page >= m_levels - 1) return;
    m_nextReady = false;
    m_pages->jumpToPage(m_page + 1, true);
    timers().after("next", kButtonPause, [this] { reSetNextBtn(); });
}

void VipInfoLayer::OnChangeBtnClick() {
    // Opened before this layer is removed, while parent() still gives the node to show the shop
    // on.
    CShopLayer::showShopLayer(parent(), "VipLayer", enumShopType::Charge);
    removeFromParent();
}

void VipInfoLayer::updateData() {
    const auto& role = clientState().role();
    const int level = role.vip;
    const std::int64_t bought = role.buyGold;
    m_currentVIP->setText(level > 0 ? fmt::format("VIP{} 会员", level) : "普通玩家");
    // The highest level has no next one and stands in for it: with 5 levels, level 4 gives min(5,
    // 4) = 4.
    const int next = std::min(level + 1, m_levels - 1);
    const std::int64_t need = number(fmt::format("vipgold{}", next));
    m_needGold->setText(std::to_string(std::max<std::int64_t>(need - bought, 0)));
    m_btoBe->setText(fmt::format("VIP {}", next));
    const bool atTheTop = level >= m_levels - 1;
    for (Node* node : std::initializer_list<Node*>{m_t1, m_t2, m_btoBe, m_needGold}) {
        node->setVisible(!atTheTop);
    }
    // Keeps the divisor below from being 0 when the table gives no threshold. The percentage loses
    // its fraction: 500 bought of 3000 gives 16.
    const std::int64_t total = need > 0 ? need : 1;
    // The bar may show more than full: a player can buy past the next level's need.
    m_bar->setPercent(static_cast<float>(static_cast<std::int64_t>(static_cast<double>(bought) * 100 / total)));
    m_currentNum->setText(fmt::format("{}/{}", bought, total));
    // The amount's width changes with its digits, so the labels behind it are placed again each
    // time. Width times anchor turns the wanted left edge into a position: a label 40 wide with
    // anchor 0.5 goes 20 further right.
    const auto after = [](const Node& node) { return node.box().right() + kGap; };
    m_t2->setPosition({after(*m_needGold) + m_t2->width() * m_t2->anchor().x, m_t2->position().y});
    // Measured from m_t2, so that label has to be in its new place already.
    m_btoBe->setPosition({after(*m_t2) + m_btoBe->width() * m_btoBe->anchor().x, m_btoBe->position().y});
}
