/*
 * Rolls a one-card window along a strip of identical card backs by moving the scroll offset from
 * its minimum to zero. Each run rebuilds the strip at the length it needs, and a timer as long as
 * the scroll reports the end.
 */
#include "activity/slots/MachineCell.h"

#include "engine/nodes/Sprite.h"
#include "state/table/ExchangeManager.h"

using namespace engine;

MachineCell::MachineCell() {
    setSize(kViewSize);
    m_strip = make<Node>();
    m_view = make<ScrollView>(kViewSize, m_strip, ScrollView::Direction::Vertical);
    addChild(m_view);
    m_view->disableTouches();
    initList();
}

void MachineCell::initList() {
    m_strip->removeAllChildren();
    // The card back of the table, unless a player has an exchanged one.
    const char* back =
        ExchangeManager::getIntance()->isCardExist() ? "heartexchange_cardbig.png" : "cards_card_back_big.png";
    m_strip->setSize({kViewSize.width, kCardSpacing * static_cast<float>(m_cardCount)});
    for (int i = 0; i < m_cardCount; ++i) {
        auto* card = m_strip->add<Sprite>(back);
        card->setAnchor({0, 0});
        card->setPosition({0, static_cast<float>(m_cardCount - i - 1) * kCardSpacing});
    }
    m_view->setOffset(m_view->minOffset());
}

// A value of 20 gives 30 cards and a roll of 20 x 0.1 + 1 = 3 seconds. The count must be set
// before initList(), which sizes the strip and puts the offset back to the start.
void MachineCell::startRun(int value, std::function<void()> handler) {
    m_endHandler = std::move(handler);
    m_runValue = value;
    m_cardCount = value + kRestingCards;
    initList();
    const float seconds = static_cast<float>(value) * 0.1f + 1;
    m_view->setOffset({0, 0}, seconds);
    timers().after("runEnd", seconds, [this] { runEnd(); });
}

void MachineCell::runEnd() {
    if (m_endHandler) m_endHandler();
}
