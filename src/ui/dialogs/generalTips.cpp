/*
 * Loads an empty popup whose scroll container is then filled with either the rules of an activity
 * or the fixed text about master points.
 */
#include "ui/dialogs/generalTips.h"

#include "engine/nodes/Label.h"
#include "state/activity/GameActivity.h"
#include "ui/text/Paragraphs.h"

using namespace engine;

generalTips::generalTips() {
    loadLayout("generalTips");
    enableTouches();
    setKeysEnabled(true);
}

void generalTips::bind(LayoutBindings& layout) {
    layout.member("container", m_container);
}

void generalTips::showActivityRule(const GameActivityProperty& activity) {
    showParagraphs(*m_container, activity.explains);
}

void generalTips::showMasterIntro() {
    // Each call adds another label, sized and centred to fill the container, so one call per popup
    // is enough.
    auto* intro = m_container->add<Label>(
        "充值获得：首充12元得50大师分/30元得150大师分/68元得350大师分,跳转首冲礼包.\n"
        "对局获得：中级场及以上的必下场,打牌自动获得大师分.\n"
        "签到获得：累计登录25天获得150大师分.",
        30);
    intro->setAlign(Align::Left);
    intro->setBox(m_container->size());
    intro->setPosition(m_container->size().center());
}
