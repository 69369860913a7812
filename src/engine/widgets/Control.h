// The base of the widgets that a player presses or drags: it follows one touch and tells its listeners.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class ControlEvent {
    MenuItemActivated = -1,
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256,
};

/// Hears of every listener call of every control, or of every menu item, after the listener has run.
using UiEventHook = void (*)(Node* sender, ControlEvent event);

/// The least width and height, in design units, in which a finger can hit a control; a smaller one reaches beyond its
/// box, whatever its scale, and its picture stays as it is drawn.
inline constexpr float kSmallestTouchTarget = 56;

/// `node`'s box, grown about its centre to kSmallestTouchTarget across on screen where it is smaller.
Rect reachableArea(const Node& node);
/// Where a touch at `world` lies for `node`: in its box, in its touch area alone, or in neither.
Node::Aim aimOf(const Node& node, Point world);

class Control : public Node {
public:
    static inline UiEventHook m_pUIEventCallBack = nullptr;

    Control();

    void on(ControlEvent event, std::function<void()> listener);
    /// The event that a layout's handler listens to.
    virtual ControlEvent mainEvent() const { return ControlEvent::TouchUpInside; }

    void setEnabled(bool enabled);
    bool isEnabled() const override { return m_enabled; }
    bool isPressed() const { return m_pressed; }
    void setHandlerName(std::string_view name) { m_handlerName = name; }
    std::string_view handlerName() const override { return m_handlerName; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    /// A small control reaches beyond its box so that a finger can hit it.
    Rect touchArea() const override;
    Aim aimAt(Point world) const override { return m_enabled ? aimOf(*this, world) : Aim::Missed; }

protected:
    void exited() override;
    void notify(ControlEvent event);
    /// The enabled or the pressed state has changed.
    virtual void stateChanged() {}
    /// A touch has ended inside, and the listeners are about to hear of it.
    virtual void tapped() {}

private:
    bool hits(const Touch& touch) const { return touchArea().contains(toLocal(touch.location)); }
    void setPressed(bool pressed);
    void release();

    std::vector<std::pair<ControlEvent, std::function<void()>>> m_listeners;
    std::string m_handlerName;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_tracking = false;
};

}  // namespace engine
