/*
 * Moves labels along a strip inside a horizontal scroll view that takes no touches. addMsg()
 * queues a label behind those already running, and update(), called each frame, shifts them, drops
 * those past the left edge and adds the standby text after an idle spell. The idle timer starts
 * full, so a node that gets no text shows the standby one on its first frame.
 */
#include "social/notices/CMainMsgNode.h"

#include "common/SceneManager.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float kViewMargin = 15;
constexpr float kFontSize = 25;
constexpr float kStandbyAgeSeconds = 1;
constexpr float kHeldSeconds = 10;

bool isInHall() {
    const SceneType scene = currentScene();
    return scene == SceneType::MainHall || scene == SceneType::CityHall;
}

}  // namespace

CMainMsgNode::CMainMsgNode(engine::Size size) : m_startX(engine::Sprite("hallnotic1.png").width()) {
    setSize(size);
    m_strip = engine::make<engine::Sprite>();
    m_strip->setSize(size);
    m_view = add<engine::ScrollView>(engine::Size{size.width - kViewMargin, size.height}, m_strip,
                                     engine::ScrollView::Direction::Horizontal);
    m_view->setAnchor({});
    m_view->disableTouches();
    timers().everyFrame("marquee", [this](float seconds) { update(seconds); });
}

void CMainMsgNode::addMsg(std::string_view text, bool stop, bool start) {
    const auto label = engine::make<engine::Label>(text, kFontSize);
    label->setAnchor({});
    engine::log::debug("szText:{}", text);
    float x = m_startX;
    for (const Running& running : m_running) {
        // Keeps the gap behind the furthest text: one at 200 and 100 wide puts the new one at 350,
        // unless m_startX is greater.
        x = std::max(x, running.label->position().x + running.label->width() + kSpacing);
    }
    if (start && isInHall()) x = 0;
    label->setX(x);
    m_strip->addChild(label);
    m_running.push_back({label, stop});
    m_idle = 0;
    m_stopped = 0;
}

void CMainMsgNode::update(float seconds) {
    for (std::size_t i = 0; i < m_running.size();) {
        engine::Label& label = *m_running[i].label;
        float x = label.position().x - kSpeed * seconds;
        // Only a lone text is held; as soon as addMsg() adds a second, it moves on.
        if (x <= 0 && m_running.size() == 1 && m_running[i].stop) {
            m_stopped += seconds;
            x = 0;
            if (m_stopped >= kHeldSeconds) changeVezivLanguageText();
        }
        if (x + label.width() <= 0) {
            // The entry's Ref keeps the label alive here, so it is detached before the erasing;
            // the index stays because the next entry moves into it.
            label.removeFromParent();
            m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        label.setPosition({x, std::min(0.f, label.position().y + kSpeed * seconds)});
        ++i;
    }
    m_age += seconds;
    if (!m_running.empty()) return;
    m_idle += seconds;
    if (m_idle < kIdleSeconds) return;
    m_idle = 0;
    m_stopped = 0;
    addMsg(Localization::localizationString("scrollStopingMsgText"), true, m_age < kStandbyAgeSeconds);
}
