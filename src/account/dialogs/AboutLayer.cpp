#include "account/dialogs/AboutLayer.h"

#include "account/dialogs/HelpText.h"
#include "engine/scene/Director.h"

void AboutLayer::show(engine::Node* parent) {
    if (!parent) parent = engine::runningScene();
    if (parent) parent->addChild(engine::make<AboutLayer>());
}

AboutLayer::AboutLayer() {
    loadLayout("about");
}

void AboutLayer::onReadXml(std::vector<TextType>& runs) {
    help::readRuns("Text/about.xml", runs);
}

void AboutLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "dim");
    layout.member("bg", m_bg);
    // The box of "bg" and 20 beside it, 50 above and below.
    layout.member("touchBox", m_touchBox);
}

void AboutLayer::entered() {
    Popup::entered();
    std::vector<TextType> runs;
    onReadXml(runs);
    m_bg->addChild(help::makeView(runs, m_bg->size()));
}
