/*
 * Reads a layout, lets the owner bind its members and handlers, then sets the snow pictures by the
 * app's switch.
 */
#include "ui/base/QxLayoutReader.h"

#include "common/config/AppConfig.h"
#include "common/text/Localization.h"
#include "ui/base/NodeKinds.h"

engine::Ref<engine::Node> QxLayoutReader::readLayoutFile(std::string_view name,
                                                         const std::function<void(LayoutBindings&)>& bind) {
    // A static's initialiser runs once, so the text source and node kinds are set before the first
    // read only.
    [[maybe_unused]] static const bool isPrepared = [] {
        engine::Layout::setTextSource(Localization::localizationString);
        registerSharedNodeKinds();
        return true;
    }();

    LayoutBindings layout = engine::Layout::read(name);
    if (bind) {
        bind(layout);
        layout.reportUnboundHandlers();
    }
    findSnow(*layout.root());
    return layout.root();
}

// Walks the whole tree below the node; the node's own picture is not looked at.
void QxLayoutReader::findSnow(engine::Node& node) {
    for (const engine::Ref<engine::Node>& child : node.children()) {
        if (child->pictureName().find("snow") != std::string_view::npos) {
            child->setVisible(AppConfig::getInstance()->isOn(AppSwitch::Snow));
        }
        findSnow(*child);
    }
}
