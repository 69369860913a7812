/*
 * Lays the rule lines out in the help panel and switches its visibility and its hold on touches
 * together, so a hidden notice does not block what lies beneath.
 */
#include "tournament/sidebet/GameRuleNotice.h"

#include "engine/nodes/Label.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr float kLeft = 10;

}  // namespace

GameRuleNotice::GameRuleNotice() {
    loadLayout("caishoupai_help");
}

void GameRuleNotice::bind(LayoutBindings& layout) {
    layout.member("helpIn", m_panel);
    layout.member("labelTTF", m_top);
    layout.handler("onclose", [this] { onShow(false); });
}

void GameRuleNotice::setNoticeInfo(std::vector<std::string> lines) {
    // onShowNotice divides by the number of lines.
    if (lines.empty()) return;
    m_lines = std::move(lines);
    onShowNotice();
}

void GameRuleNotice::onShowNotice() {
    // The mark may have another parent than the panel, so its position goes through world space.
    const float y = m_panel->toLocal(m_top->parent()->toWorld(m_top->position())).y - m_top->height();
    const float n = static_cast<float>(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto line = m_panel->add<Label>(m_lines[i], kFontSize);
        line->setAnchor({0, 1});
        // With y at 200 and four lines, the tops lie at 200, 150, 100 and 50.
        line->setPosition({kLeft, y - static_cast<float>(i) * y / n});
    }
}

void GameRuleNotice::onShow(bool shown) {
    setVisible(shown);
    if (shown) {
        enableTouches();
        SetTouchActive(true, false);
    } else {
        disableTouches();
        removeTouchActive();
    }
}
