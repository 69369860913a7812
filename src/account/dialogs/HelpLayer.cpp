/*
 * The panel takes its nodes from the layout in bind() and builds the text in entered(), where the
 * runs are read from the packaged file and laid out to the size of the background. exited() takes
 * the view down again, so each entry starts from an empty background.
 */
#include "account/dialogs/HelpLayer.h"

#include "account/dialogs/HelpText.h"
#include "common/Routes.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

HelpLayer::HelpLayer() {
    loadLayout("help");
}

void HelpLayer::onReadXml(std::vector<TextType>& runs) {
    help::readRuns("Text/help.xml", runs);
}

void HelpLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "dim");
    layout.member("bg", m_bg);
    // The box of "bg" and 20 beside it, 100 above and below: a touch that begins beyond closes the panel.
    layout.member("touchBox", m_touchBox);
    layout.member("guideBtn", m_guideButton);
    engine::Ref<engine::Node> platformButton;
    layout.member("vornBtn", platformButton);
    platformButton->setVisible(false);
    layout.handler("GuildBtn", [] {
        // Set before the tutorial starts, because the main menu reads this flag when the tutorial
        // is over and then leaves out the login reward.
        clientState().tutorialStartedFromHelp = true;
        routes().table.startTutorial();
    });
    layout.handler("onTieBaClick", [] { CVornGenerate::sharedVornGenerate()->onGotoTieBa(); });
    layout.handler("onFeedBackClick", [] { CVornGenerate::sharedVornGenerate()->onGotoFeedBack(); });
    layout.handler("CloseBtn", [this] { close(); });
}

void HelpLayer::entered() {
    Popup::entered();
    std::vector<TextType> runs;
    onReadXml(runs);
    m_bg->addChild(help::makeView(runs, m_bg->size()));
    if (ChannelManager::getIntance()->getConfig().removeTamrel) m_guideButton->setVisible(false);
}

void HelpLayer::exited() {
    Popup::exited();
    // Without this, a second entry would lay another scroll view over the first.
    m_bg->removeAllChildren();
}
