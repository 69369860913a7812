/*
 * Blends a label between its plain and focused looks by one share from 0 to 1, which
 * updateScoreView moves over time and showFocus turns into size and colour.
 */
#include "lobby/console/CScoreViewCell.h"

namespace {

constexpr float kFocusSeconds = 0.1f;
constexpr float kPlainSize = 30;
constexpr float kFocusedSize = 45;
constexpr engine::Color kFocusedColor{0, 124, 255};

}  // namespace

CScoreViewCell::CScoreViewCell(engine::Point labelPosition, float fitWidth) {
    m_label->setAnchor({0.5f, 0.5f});
    m_label->setPosition(labelPosition);
    m_label->setFitWidth(fitWidth);
    m_label->setBold(true);
    addChild(m_label);
}

void CScoreViewCell::onInitControl(std::string_view text) {
    m_label->setText(text);
    m_hasFocus = false;
    showFocus(0);
}

// A full turn takes 0.1 seconds. From plain, 0.05 seconds with the focus give a share of 0.5,
// hence size 38 and level 127.
void CScoreViewCell::updateScoreView(float seconds) {
    showFocus(std::clamp(m_shownFocus + (m_hasFocus ? seconds : -seconds) / kFocusSeconds, 0.f, 1.f));
}

void CScoreViewCell::showFocus(float share) {
    m_shownFocus = share;
    const auto level = static_cast<std::uint8_t>(255 * share);
    m_label->setFontSize(std::round(std::lerp(kPlainSize, kFocusedSize, share)));
    m_label->setColor(kFocusedColor * engine::Color{level, level, level});
}
