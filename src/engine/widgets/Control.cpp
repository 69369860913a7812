/*
 * Follows one touch and turns it into events for the listeners. touchBegan() claims the touch,
 * touchMoved() updates the pressed state, and an end, a cancel or leaving the stage releases it.
 * Subclasses join in through stateChanged() and tapped(). The two free functions work out the
 * reach of a touch for controls and menu items alike.
 */
#include "engine/widgets/Control.h"

#include <cmath>

namespace engine {
// A node 40 wide at a screen scale of 0.5 needs 56 / 0.5 = 112 of its own units, so its area runs
// from -36 to 76. A scale of zero adds no reach, which avoids dividing by it.
Rect reachableArea(const Node& node) {
    // The lengths on screen of the node's own unit steps, through every scale of its ancestors.
    const Transform toWorld = node.transformToWorld();
    const float across = std::hypot(toWorld.a, toWorld.b);
    const float up = std::hypot(toWorld.c, toWorld.d);
    const Size least{across > 0 ? kSmallestTouchTarget / across : 0, up > 0 ? kSmallestTouchTarget / up : 0};
    const Size area{std::max(node.width(), least.width), std::max(node.height(), least.height)};
    return Rect::of(node.size().center() - area.center(), area);
}

Node::Aim aimOf(const Node& node, Point world) {
    // The box is the node's own, before any reach.
    const Point local = node.toLocal(world);
    if (Rect::of({}, node.size()).contains(local)) return Node::Aim::InBox;
    return node.touchArea().contains(local) ? Node::Aim::InReach : Node::Aim::Missed;
}

Control::Control() {
    setAnchor({0.5f, 0.5f});
    enableTouches();
}

void Control::on(ControlEvent event, std::function<void()> listener) {
    m_listeners.emplace_back(event, std::move(listener));
}

void Control::notify(ControlEvent event) {
    // A listener may drop the last other reference to this control, which is still used below.
    const Ref<Node> alive = this;
    // The loop runs over a copy, so a listener may call on(); what it adds is first heard at the
    // next event.
    for (const auto& [wanted, listener] : std::vector(m_listeners)) {
        if (wanted != event) continue;
        listener();
        if (m_pUIEventCallBack) m_pUIEventCallBack(this, event);
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Cleared directly, so that stateChanged() runs once for both changes. Tracking goes on, and
    // the end of the touch is then reported as a cancel.
    m_pressed = false;
    stateChanged();
}

void Control::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) stateChanged();
}

Rect Control::touchArea() const {
    return reachableArea(*this);
}

bool Control::touchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (!m_enabled || m_tracking || !hits(touch)) return false;
    m_tracking = true;
    setPressed(true);
    notify(ControlEvent::TouchDown);
    return true;
}

void Control::touchMoved(const Touch& touch) {
    if (!m_enabled) return;
    setPressed(hits(touch));
    notify(m_pressed ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void Control::touchEnded(const Touch& touch) {
    // A control that was hidden or disabled under the finger no longer offers what the player pressed.
    if (!m_enabled || !isShowing()) return touchCancelled(touch);
    // Released first, so that listeners find the control unpressed and ready for a new touch.
    release();
    if (!hits(touch)) return notify(ControlEvent::TouchUpOutside);
    tapped();
    notify(ControlEvent::TouchUpInside);
}

void Control::touchCancelled(const Touch&) {
    release();
    notify(ControlEvent::TouchCancel);
}

void Control::exited() {
    release();
}

void Control::release() {
    m_tracking = false;
    setPressed(false);
}

}  // namespace engine
