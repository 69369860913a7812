/*
 * Keeps one reusable guide in each parent, found again by its tag, which is placed anew on each
 * show and only hidden by a touch.
 */
#include "table/desk/GamePlayGuide.h"

#include "state/DataManager.h"

using namespace engine;

void GamePlayGuide::show(Node& parent, Point point1, Point point2) {
    constexpr int kAboveControls = 1000;
    Ref<GamePlayGuide> guide = dynamic_cast<GamePlayGuide*>(parent.childByTag(kTag));
    if (!guide) {
        guide = make<GamePlayGuide>();
        parent.addChild(guide, kAboveControls, kTag);
    }
    // Runs before m_isShown is set, because without a first point setNodePosition() hides the
    // first hint only if the guide was not already up.
    guide->setNodePosition(point1, point2);
    guide->m_isShown = true;
    guide->setVisible(true);
    guide->enableTouches();
    guide->SetTouchActive(true, false);
}

GamePlayGuide::GamePlayGuide() {
    loadLayout("gameplayguide");
}

void GamePlayGuide::bind(LayoutBindings& layout) {
    layout.member("nodeNotice1", m_notice1);
    layout.member("spriteBg", m_spriteBg);
    layout.member("nodeNotice2", m_notice2);
}

void GamePlayGuide::setNodePosition(Point point1, Point point2) {
    if (point1 != Point{}) {
        const Point tip = m_spriteBg->position();
        // Makes the tip the anchor, so that the tip itself lands on point1: a tip at (30, 20) in a
        // node of 120 by 80 gives the anchor (0.25, 0.25).
        m_notice1->setAnchor({tip.x / m_notice1->width(), tip.y / m_notice1->height()});
        m_notice1->setPosition(toLocal(point1));
        m_notice1->setVisible(true);
        clientState().holeCardHint.firstNoticeShown = true;
    } else if (!m_isShown) {
        m_notice1->setVisible(false);
    }
    m_notice2->setX(toLocal(point2).x);
    m_notice2->setVisible(point2 != Point{});
}

bool GamePlayGuide::touchBegan(const Touch&) {
    m_isShown = false;
    removeTouchActive();
    setVisible(false);
    disableTouches();
    return false;
}
