/*
 * Builds a column of records in a scroll view that is a child of the input bar and so moves with
 * it. Each new record goes below the last one, then the column is lifted and the content resized
 * until the newest record rests on the content's bottom edge. Adding a record and changing the
 * keyboard height both end by choosing which end of the list to show.
 */
#include "social/chat/TalkLayerWithRecord.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

TalkLayerWithRecord::TalkLayerWithRecord(Confirmed onConfirmed, std::function<void()> onClosed)
    : TalkLayer(std::move(onConfirmed), std::move(onClosed)), m_bar(find("bar")) {
    m_nMaxChars = kMaxChars;
    m_container = engine::make<engine::Node>();
    m_records = m_container->add<engine::Node>();
    // The list starts without height; appear() gives it the room that is left above the bar.
    m_view = MyScrollview::create({m_bar->width(), 0}, m_container);
    m_view->setDirection(engine::ScrollView::Direction::Vertical);
    m_view->setAnchor({});
    m_view->setPosition({0, m_bar->height()});
    m_container->setSize(m_view->size());
    m_bar->addChild(m_view);
}

void TalkLayerWithRecord::addRecord(engine::Ref<engine::Node> record) {
    if (!record) return;
    record->setAnchor({});
    const engine::Node* last = m_last.get();
    // A first record 40 high lies at y = -40, a second of 30 at -40 - 30 - 10 = -80, and the
    // content then becomes 80 high.
    record->setPosition(last ? engine::Point{last->position().x, last->position().y - record->height() - kGap}
                             : engine::Point{kGap, -record->height()});
    m_records->addChild(record);
    m_last = record;
    m_records->setY(-record->position().y);
    m_container->setSize({m_container->width(), -record->position().y});
    scrollToFit();
}

void TalkLayerWithRecord::appear(float keyboardHeight, float seconds) {
    m_bar->run(engine::act::moveTo(seconds, {m_bar->position().x, keyboardHeight}));
    m_view->setSize({m_view->width(), engine::windowSize().height - keyboardHeight - m_bar->height()});
    scrollToFit();
}

void TalkLayerWithRecord::scrollToFit() {
    if (m_view->height() > m_container->height()) return m_view->scrollToTop();
    m_view->scrollToBottom();
}
