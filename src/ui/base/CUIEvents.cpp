/*
 * Hooks static handlers into the engine, so that activated menu items and released buttons play
 * the click sound, and a node leaving the stage has its pending download removed.
 */
#include "ui/base/CUIEvents.h"

#include "engine/widgets/MenuItem.h"
#include "net/CDownLoadFile.h"
#include "state/ClickSound.h"

void CUIEvents::install() {
    engine::Control::m_pUIEventCallBack = onUIEventCallBack;
    engine::MenuItem::SetUIEventCallBack(onUIEventCallBack);
    engine::Node::setNodeExitCallBack(onNodeExit);
}

void CUIEvents::onUIEventCallBack(engine::Node*, engine::ControlEvent event) {
    if (event == engine::ControlEvent::MenuItemActivated || event == engine::ControlEvent::TouchUpInside) {
        Utilities::PlayCommonButtonClickSound();
    }
}

void CUIEvents::onNodeExit(engine::Node* node) {
    CDownLoadFile::sharedDownLoadHandle()->RemoveDownLoadingFile(node);
}
