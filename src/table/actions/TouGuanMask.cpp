/*
 * Veils the table while automatic play is on and keeps the cancel button over the player's own
 * seat. Events switch the veil, and a per-frame timer moves the button while it shows. Cancelling
 * sends the request and posts the event that hides the veil, without waiting for a reply.
 */
#include "table/actions/TouGuanMask.h"

#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "table/desk/DesktopLayer.h"

TouGuanMask::TouGuanMask() {
    loadLayout("auto_play_mask");
    setVisible(false);
    timers().everyFrame("follow", [this](float) { followOwnSeat(); });
}

void TouGuanMask::bind(LayoutBindings& layout) {
    layout.member("cancelButton", m_cancelButton);
    layout.handler("touchDownAction", [this] { touchDownAction(); });
}

void TouGuanMask::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::AutoPlayBegan: return setShown(true);
        case Event::AutoPlayCancelled: return setShown(false);
        case Event::PlayerStoodUp:
            if (clientState().getSelfSeat() == 0) setShown(false);
            break;
        default: break;
    }
}

void TouGuanMask::setShown(bool shown) {
    // Repeated events stop here, so touch handling is switched once per change.
    if (shown == isVisible()) return;
    engine::log::debug("TouGuanMask setVisible");
    setVisible(shown);
    shown ? SetTouchActive(true, false) : removeTouchActive();
    followOwnSeat();
}

void TouGuanMask::followOwnSeat() {
    DesktopLayer* desk = DesktopLayer::current();
    if (!desk || !isVisible()) return;
    const Node* seat = desk->getPlayerStatusNode(desk->getPosForSeat(clientState().getSelfSeat()));
    // The seat's position is relative to its parent, so it passes through world coordinates into
    // the veil's own.
    if (seat && seat->parent()) m_cancelButton->setPosition(toLocal(seat->parent()->toWorld(seat->position())));
}

void TouGuanMask::touchDownAction() {
    if (!isVisible()) return;
    SendRoomServerData(Proto::stCancelAutoPlayC());
    postEvent(Event::AutoPlayCancelled);
}
