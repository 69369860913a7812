/*
 * Shows the level table's description of the master levels, centred on the panel's background. The
 * text is set when the panel is entered, and a touch that ends beside the frame removes it.
 */
#include "shop/vip/InstrucePanel.h"

#include "engine/scene/Director.h"
#include "platform/analytics/CUmengGenerate.h"
#include "shop/vip/PrivilegeText.h"
#include "state/config/tableConfig.h"

using namespace engine;

namespace {

constexpr float kTouchMargin = 20;
constexpr float kFontSize = 21;

}  // namespace

void InstrucePanel::show(Node* parent) {
    if (!parent) parent = runningScene();
    // With neither a parent nor a running scene, nothing is shown and no analytics event goes out.
    if (!parent) return;
    parent->addChild(make<InstrucePanel>());
    CUmengGenerate::sharedUmengGenerate()->onEventReviewStage();
}

InstrucePanel::InstrucePanel() {
    loadLayout("instruceLayer");
}

void InstrucePanel::bind(LayoutBindings& layout) {
    layout.member("container", m_container);
    layout.member("ttf", m_text);
    layout.member("bg", m_bg);
}

void InstrucePanel::entered() {
    Popup::entered();
    m_text->setText(tableConfig::getInstance()->masterLevelDescription());
    m_text->setAnchor({0.5f, 0.5f});
    m_text->setPosition(m_bg->box().center());
    m_text->setFontSize(kFontSize);
}

void InstrucePanel::touchEnded(const Touch& touch) {
    // The margin keeps a touch up to 20 units off the frame from closing the panel.
    if (PrivilegeText::isBeside(*m_container, touch, kTouchMargin)) removeFromParent();
}
