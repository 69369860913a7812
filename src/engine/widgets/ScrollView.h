// A window on a larger node, which the finger drags and throws. The view's own size is the window.
#pragma once

#include <functional>

#include "engine/nodes/ClipNode.h"

namespace engine {

/// The offset is the position of the container's bottom-left corner. With y pointing up, the minimum offset shows the
/// top of the content. Content smaller than the view rests at its top left.
class ScrollView : public ClipNode {
public:
    enum class Direction { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize = {}, Ref<Node> container = nullptr, Direction direction = Direction::Vertical);

    /// The node that moves; its size is the size of the content.
    Node* container() const { return m_container; }
    void setContainer(Ref<Node> container);
    void setDirection(Direction direction) { m_direction = direction; }
    Direction direction() const { return m_direction; }
    /// Room to scroll beyond the content's edges.
    void setInsets(Insets insets) { m_insets = insets; }
    /// Whether the content can be pulled past its ends and springs back. On at first.
    void setBounces(bool bounces) { m_bounces = bounces; }

    Point offset() const { return m_container->position(); }
    Point minOffset() const;
    Point maxOffset() const;
    /// Goes there at once, or glides there in `seconds`.
    void setOffset(Point offset, float seconds = 0);
    void scrollToTop(float seconds = 0);
    void scrollToBottom(float seconds = 0);
    /// Brings the content back within its ends, as after its size has changed.
    void settle(float seconds = 0);

    bool isDragging() const { return m_dragging; }
    bool isMoving() const;
    std::function<void()> onScrolled;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void exited() override { letGo(); }
    virtual void scrolled() {}

    bool isTracking() const { return m_tracking; }
    /// The finger's last move in the view's space, without the part across the direction.
    Point dragOf(const Touch& touch) const;
    /// Makes the touch a drag; whatever else it has pressed is let go.
    void startDragging(const Touch& touch);
    /// Forgets the touch and leaves the content where it is.
    void letGo();
    Point clamped(Point offset) const;
    void moveContent(Point offset);

private:
    Point along(Point vector) const;
    void stopMoving();
    void coast(float seconds);

    Ref<Node> m_container;
    Direction m_direction;
    Insets m_insets;
    Point m_velocity;  // Units a second.
    Point m_lastOffset;
    bool m_bounces = true;
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_coasting = false;
};

}  // namespace engine
