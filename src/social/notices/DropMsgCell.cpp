/*
 * Shows one message in a label inside a scroll view closed to touches. runMsg() measures the text
 * against the width last set by setViewWidth(), or the initial one from the frame picture, then
 * centres it or starts a single scroll.
 */
#include "social/notices/DropMsgCell.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float kMargin = 30;
constexpr float kViewMargin = 10;
constexpr float kViewHeight = 50;
constexpr float kPauseSeconds = 1;
constexpr float kFontSize = 20;

}  // namespace

DropMsgCell::DropMsgCell() {
    const engine::Size frame = engine::Sprite("hallnotic1.png").size();
    setSize({frame.width - kMargin, frame.height});
    m_width = width();
    m_label = engine::make<engine::Label>("", kFontSize);
    const auto holder = engine::make<engine::Sprite>();
    holder->addChild(m_label);
    m_view = add<engine::ScrollView>(size(), holder, engine::ScrollView::Direction::Horizontal);
    m_view->setAnchor({});
    m_view->disableTouches();
}

void DropMsgCell::setViewWidth(int width) {
    m_width = static_cast<float>(width);
    m_view->setSize({m_width - kViewMargin, kViewHeight});
}

float DropMsgCell::runMsg(std::string_view text) {
    m_label->setText(text);
    const float textWidth = m_label->width();
    if (textWidth <= 1) return -2;
    m_label->setAnchor({});
    // A fitting text leaves more than 10 units over: with m_width 300, one of 200 stands at 50.
    if (textWidth < m_width - kViewMargin) {
        m_label->setPosition({(m_width - textWidth) * 0.5f, 0});
        return 0;
    }
    m_label->setPosition({});
    // At m_width 300, a text of 400 is 100 beyond: it moves 130 units in 1.67 seconds, and 2.67 is
    // returned.
    const int beyond = static_cast<int>(textWidth - m_width);
    const float seconds = static_cast<float>(beyond) / kSpeed;
    m_label->run(engine::act::sequence(
        engine::act::delay(kPauseSeconds),
        engine::act::moveBy(seconds, {-static_cast<float>(beyond + static_cast<int>(kMargin)), 0})));
    return seconds + kPauseSeconds;
}
