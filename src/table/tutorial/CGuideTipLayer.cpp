/*
 * Shows the hint about where the tutorial is found, dressed with the player's own head and, if the
 * switch is on, the activity entry. Its close button is what sets the main menu free and has its
 * held commands handled.
 */
#include "table/tutorial/CGuideTipLayer.h"

#include "common/config/AppConfig.h"
#include "net/CDownLoadFile.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"

void CGuideTipLayer::showGuideTip(engine::Node* parent) {
    if (ChannelManager::getIntance()->getConfig().guide) engine::make<CGuideTipLayer>()->open(parent);
}

CGuideTipLayer::CGuideTipLayer() {
    loadLayout("guide_tip");
}

void CGuideTipLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "m_ColorLayer");
    layout.member("m_selfHead", m_selfHead);
    layout.member("activityNode", m_activityNode);
    // This node may be absent from the layout, hence the null check in entered().
    m_activitySprite = layout.optionalMember<engine::Node>("activitySprite");
    layout.handler("closeBtn", [this] { onClose(); });
}

void CGuideTipLayer::entered() {
    Popup::entered();
    const std::string url = CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->getHeadImageUrl();
    // The picture goes into m_selfHead, which the layout has to have bound by now.
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_selfHead, "Images/commons/desk_head_mask_self.png");
    const bool activities = AppConfig::getInstance()->isOn(AppSwitch::Activity);
    m_activityNode->setVisible(activities);
    if (m_activitySprite) m_activitySprite->setVisible(activities);
}

void CGuideTipLayer::onClose() {
    if (isClosing()) return;
    // Set before the call below, so that the handler already finds the menu free.
    clientState().mainMenuReplay = MainMenuReplay::Free;
    CCommandHandle::sharedCommondHandle()->HandlePushMainMenuCommand();
    close();
}
