/*
 * Asks whether to play the tutorial and carries out the answer: skipping reports it and shows the
 * hint, while starting hands over to CGuideManager.
 */
#include "table/tutorial/CGuideTipAskLayer.h"

#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "state/DataManager.h"
#include "table/tutorial/CGuideManager.h"
#include "table/tutorial/CGuideTipLayer.h"

void CGuideTipAskLayer::showGuideAsk(engine::Node* parent) {
    m_bGuideAskEver = true;
    if (ChannelManager::getIntance()->getConfig().guide) engine::make<CGuideTipAskLayer>()->open(parent);
}

CGuideTipAskLayer::CGuideTipAskLayer() {
    loadLayout("guide_ask");
}

void CGuideTipAskLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "m_ColorLayer");
    layout.handler("leftBtn", [this] { onSkip(); });
    layout.handler("rightBtn", [this] { onStart(); });
}

// Set on leaving, whichever answer was given, so the main menu knows that the hint is still to
// come.
void CGuideTipAskLayer::exited() {
    Popup::exited();
    clientState().mainMenuReplay = MainMenuReplay::HintToShow;
}

void CGuideTipAskLayer::onSkip() {
    // A second press during the closing would report the skip twice.
    if (isClosing()) return;
    CUmengGenerate::sharedUmengGenerate()->onEventNewbieGuideSkip();
    close();
    CGuideTipLayer::showGuideTip(nullptr);
}

void CGuideTipAskLayer::onStart() {
    if (isClosing()) return;
    close();
    CGuideManager::shareGuideManager()->onGuideStart();
}
