/*
 * Lays out six prop cells in a horizontal scroll view and decides, by how far a touch moved
 * sideways, whether they may act. The constructor fixes places, visibility and width from what the
 * bag holds at that moment; create then calls refresh, which gives each cell its kind. The scroll
 * view's own touches are off, so touchEnded does the scrolling as well as setting the cells'
 * permission to be clicked.
 */
#include "table/props/DesktopPanel.h"

#include <cmath>

#include "state/props/PropManager.h"

using namespace engine;

namespace {

constexpr Size kViewSize{400, 80};
/// Within the profile's room for it, clear of the buttons below.
constexpr Point kPlace{4, 14};
constexpr float kCellWidth = 80;
constexpr float kFirstX = 2;
/// Farther than this the touch is a swipe.
constexpr float kTapSlack = 10;
constexpr int kCellsThatScroll = 6;

constexpr int kTrialCardProp = 68;
constexpr int kFirstPromotionProp = 40;
constexpr int kLastPromotionProp = 49;

enum Cell { Flower, Rock, Egg, Kiss, TrialCard, PromotionCard };

// Indexed by Cell, so the two lists must keep the same order: cell 2 is Egg and gets the egg's
// kind.
constexpr DESKTOPEFFECTTYPE kKinds[] = {DESKTOPEFFECTTYPE::Flower,    DESKTOPEFFECTTYPE::Rock,
                                        DESKTOPEFFECTTYPE::Egg,       DESKTOPEFFECTTYPE::Kiss,
                                        DESKTOPEFFECTTYPE::TrialCard, DESKTOPEFFECTTYPE::PromotionCard};

bool holdsPromotionCard() {
    const PropManager* props = PropManager::getIntance();
    for (int id = kFirstPromotionProp; id <= kLastPromotionProp; ++id) {
        if (props->getConfig(id) && props->isEnough(id, 1)) return true;
    }
    return false;
}

}  // namespace

Ref<DesktopPanel> DesktopPanel::create(std::uint32_t charId) {
    const auto panel = make<DesktopPanel>();
    panel->refresh(charId);
    return panel;
}

DesktopPanel::DesktopPanel() {
    setSize(kViewSize);
    setPosition(kPlace);
    m_container = make<Node>();
    m_scroll = make<ScrollView>(kViewSize, m_container, ScrollView::Direction::Horizontal);
    m_scroll->setAnchor({0, 0});
    m_scroll->disableTouches();
    addChild(m_scroll);
    for (auto& cell : m_cells) cell = m_container->add<DesktopCell>();

    const bool trialCard = PropManager::getIntance()->isEnough(kTrialCardProp, 1);
    const bool promotionCard = holdsPromotionCard();
    // Listed by Cell, not from left to right: Rock stands at 162 and Kiss at 82, so the strip
    // reads flower, kiss, rock, egg, trial card.
    const float places[] = {kFirstX, kFirstX + 2 * kCellWidth, kFirstX + 3 * kCellWidth, kFirstX + kCellWidth,
                            kFirstX + 4 * kCellWidth};
    for (int i = Flower; i <= TrialCard; ++i) m_cells[i]->setPosition({places[i], 0});
    m_cells[TrialCard]->setVisible(trialCard);
    // Without a trial card the promotion card moves up from 402 to 322, so that no gap is left.
    m_cells[PromotionCard]->setPosition({kFirstX + (trialCard ? 5 : 4) * kCellWidth, 0});
    m_cells[PromotionCard]->setVisible(promotionCard);
    const float width = (trialCard ? 402 : 322) + (promotionCard ? kCellWidth : 0);
    m_container->setSize({width, kViewSize.height});
    // Rounding down drops the margin of 2: 322 gives 4, 402 gives 5 and 482 gives 6. Only with
    // both cards does the count reach kCellsThatScroll.
    m_count = static_cast<int>(width / kCellWidth);
    // Beside the buttons of the strip, so that it knows a tap from a swipe before they act. It lets every touch on.
    enableTouches({.priority = kControlPriority - 1, .swallows = false});
}

void DesktopPanel::setOtherLayer(Node* profile, std::string_view platformId) {
    for (const auto& cell : m_cells) cell->setOtherLayer(profile, platformId);
}

void DesktopPanel::refresh(std::uint32_t charId) {
    for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->setEffectType(kKinds[i], charId);
}

DesktopCell* DesktopPanel::cellOf(DESKTOPEFFECTTYPE kind) const {
    for (const auto& cell : m_cells) {
        if (cell->effectType() == kind) return cell;
    }
    return nullptr;
}

void DesktopPanel::setGray() {
    for (const auto& cell : m_cells) cell->setGray();
}

void DesktopPanel::setNormal() {
    for (const auto& cell : m_cells) cell->setNormal();
}

bool DesktopPanel::touchBegan(const Touch& touch) {
    m_touchStart = touch.location;
    return containsWorldPoint(touch.location);
}

void DesktopPanel::touchEnded(const Touch& touch) {
    const float moved = touch.location.x - m_touchStart.x;
    const bool isSwipe = std::abs(moved) > kTapSlack;
    for (const auto& cell : m_cells) cell->setClickEnable(!isSwipe);
    // One of two fixed offsets, not a sum: a swipe to the left ends at -80 and one to the right at
    // 0, however often it is repeated.
    if (isSwipe && m_count >= kCellsThatScroll) m_scroll->setOffset({moved < 0 ? -kCellWidth : 0, 0}, 0.2f);
}
