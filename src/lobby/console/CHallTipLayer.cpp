/*
 * Puts up the hall tip and raises the seen flag as soon as the layer is built, so that no second
 * one opens; the server is told only on closing.
 */
#include "lobby/console/CHallTipLayer.h"

#include "net/ServerLinks.h"
#include "state/DataManager.h"

namespace {

constexpr float kSecondsAfterTouch = 1;
constexpr std::string_view kCloseTimer = "close";

}  // namespace

void CHallTipLayer::showHallTipLayer(engine::Node* parent) {
    if (parent && !clientState().hallTipSeen) parent->add<CHallTipLayer>();
}

CHallTipLayer::CHallTipLayer() {
    clientState().hallTipSeen = true;
    enableTouches({.priority = engine::kControlPriority - 1, .swallows = false});
    loadLayout("halltiplayer");
}

void CHallTipLayer::bind(LayoutBindings& layout) {
    layout.handler("closeBtn", [this] { closeMe(); });
}

// The first touch starts a countdown of one second; later touches leave it running.
bool CHallTipLayer::touchBegan(const engine::Touch&) {
    if (!timers().isScheduled(kCloseTimer)) timers().after(kCloseTimer, kSecondsAfterTouch, [this] { closeMe(); });
    return true;
}

void CHallTipLayer::closeMe() {
    clientState().hallTipSeen = true;
    SendLoginServerData(Proto::stHallTipSeenC{});
    removeFromParent();
}
