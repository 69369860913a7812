/*
 * Shows the closing popup of the tutorial; its button reports the finish to the server, and
 * leaving the stage records it on the client.
 */
#include "table/tutorial/CGuideTipEndLayer.h"

#include "platform/channel/ChannelManager.h"
#include "session/Requests.h"
#include "state/DataManager.h"
#include "table/tutorial/CGuideTipLayer.h"

void CGuideTipEndLayer::showGuideEnd(engine::Node* parent) {
    if (ChannelManager::getIntance()->getConfig().guide) engine::make<CGuideTipEndLayer>()->open(parent);
}

CGuideTipEndLayer::CGuideTipEndLayer() {
    loadLayout("guide_end");
}

void CGuideTipEndLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "m_ColorLayer");
    layout.member("m_desc", m_desc);
    layout.member("m_endBtn", m_endBtn);
    layout.handler("endBtn", [this] { onEnd(); });
}

void CGuideTipEndLayer::onEnd() {
    // Keeps a second press during the closing from sending the report again.
    if (isClosing()) return;
    requests::onFinishGuide();
    close();
}

void CGuideTipEndLayer::exited() {
    Popup::exited();
    auto& state = clientState();
    state.tutorialState = GuideStore::kTutorialFinished;
    // If the question's popup left the hint pending, it is shown now; in other states no hint
    // follows.
    if (state.mainMenuReplay == MainMenuReplay::HintToShow) CGuideTipLayer::showGuideTip(nullptr);
}
