/*
 * Moves a container behind a clipping window. Drags, coasting and timed glides all move it through
 * moveContent(), which tells the subclass and then the listener. A touch becomes a drag after a
 * short way; letting go turns the drag into coasting, and settle() brings back content that rests
 * beyond an end. Measuring the drag's speed and coasting use the same timer name, so one must be
 * cancelled before the other starts.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kGlideTag = 0x5C0;
constexpr std::string_view kMotionTimer = "scroll motion";
constexpr float kDragThreshold = 12;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kOverscrollResistance = 0.4f;
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 30;

}  // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> container, Direction direction)
    : ClipNode(viewSize), m_direction(direction) {
    setContainer(container ? container : make<Node>());
    // A touch is shared with the children at first, so that what lies inside can still be tapped;
    // startDragging() takes it over.
    enableTouches({.swallows = false, .watchesChildren = true});
}

void ScrollView::setContainer(Ref<Node> container) {
    if (m_container && m_container != container) m_container->removeFromParent();
    m_container = container;
    container->setAnchor({});
    container->setPosition({});
    addChild(container);
}

// With y pointing up, the lowest offset shows the top of the content. Content 1000 high in a view
// of 400 without insets ranges from -600, its top, to 0, its bottom.
Point ScrollView::minOffset() const {
    const Rect content = m_container->box();
    return {std::min(width() - content.width - m_insets.right, m_insets.left),
            height() - content.height - m_insets.top};
}

// Content shorter than the view is pinned to the top: at 300 in a view of 400 both limits are 100.
// This also keeps the low limit from passing the high one, which std::clamp requires.
Point ScrollView::maxOffset() const {
    return {m_insets.left, std::max(m_insets.bottom, minOffset().y)};
}

Point ScrollView::along(Point vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

// The axis that does not scroll passes through unchanged, so comparing the result with the input
// tells only whether the scrolling axis is beyond an end.
Point ScrollView::clamped(Point offset) const {
    const Point low = minOffset();
    const Point high = maxOffset();
    return {m_direction == Direction::Vertical ? offset.x : std::clamp(offset.x, low.x, high.x),
            m_direction == Direction::Horizontal ? offset.y : std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setOffset(Point target, float seconds) {
    // An older glide or coast would otherwise go on moving the content against this one.
    stopMoving();
    if (seconds <= 0) return moveContent(target);
    const auto glide = [this, from = offset(), target](Node&, float t) {
        moveContent({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
    };
    run(act::easeOut(act::tween(seconds, glide)), kGlideTag);
}

void ScrollView::scrollToTop(float seconds) {
    setOffset({offset().x, minOffset().y}, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    setOffset({offset().x, maxOffset().y}, seconds);
}

void ScrollView::settle(float seconds) {
    if (clamped(offset()) != offset()) setOffset(clamped(offset()), seconds);
}

bool ScrollView::isMoving() const {
    return m_dragging || m_coasting || isRunning(kGlideTag);
}

void ScrollView::moveContent(Point offset) {
    m_container->setPosition(offset);
    scrolled();
    if (onScrolled) onScrolled();
}

void ScrollView::stopMoving() {
    stopAction(kGlideTag);
    // Cancels the timer only if it belongs to coasting, because a drag measures its speed under
    // the same name.
    if (std::exchange(m_coasting, false)) timers().cancel(kMotionTimer);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (m_tracking || !containsWorldPoint(touch.location)) return false;
    m_tracking = true;
    // A finger catches coasting content at once, while a glide runs on until a drag begins.
    if (m_coasting) stopMoving();
    return true;
}

Point ScrollView::dragOf(const Touch& touch) const {
    // Both points are converted before subtracting, so the content keeps up with the finger at any
    // scale.
    return along(toLocal(touch.location) - toLocal(touch.previous));
}

void ScrollView::startDragging(const Touch& touch) {
    if (std::exchange(m_dragging, true)) return;
    stopMoving();
    Director::shared().input().takeOver(touch, this);

    // The speed is measured by frames, since touches arrive at no fixed rate.
    m_velocity = {};
    m_lastOffset = offset();
    timers().everyFrame(kMotionTimer, [this](float seconds) {
        const Point moved = offset() - std::exchange(m_lastOffset, offset());
        // Averages each frame with those before it, which smooths jumps: a steady 600 units a
        // second reads 300, 450, then 525. It also fades within a few frames when the finger rests
        // before lifting.
        if (seconds > 0) m_velocity = (m_velocity + moved * (1 / seconds)) * 0.5f;
    });
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!m_tracking) return;
    if (!m_dragging && along(toLocal(touch.location) - toLocal(touch.start)).length() < kDragThreshold) return;
    startDragging(touch);
    const Point target = offset() + dragOf(touch);
    if (!m_bounces) return moveContent(clamped(target));
    const bool isPastAnEnd = clamped(target) != target;
    // Beyond an end the content lags behind the finger: a drag of 10 moves it by 4.
    moveContent(offset() + dragOf(touch) * (isPastAnEnd ? kOverscrollResistance : 1));
}

void ScrollView::touchEnded(const Touch&) {
    const bool wasDragging = m_dragging;
    // Ends the speed timer before coasting starts its own; m_velocity keeps the last speed
    // measured.
    letGo();
    if (!wasDragging) {
        // A mere tap may have caught the content beyond an end. A glide still under way is left to
        // finish.
        if (!isMoving()) settle(kSpringBackSeconds);
        return;
    }
    m_coasting = true;
    timers().everyFrame(kMotionTimer, [this](float seconds) { coast(seconds); });
}

void ScrollView::touchCancelled(const Touch&) {
    letGo();
    if (!isMoving()) settle(kSpringBackSeconds);
}

void ScrollView::letGo() {
    m_tracking = false;
    if (std::exchange(m_dragging, false)) timers().cancel(kMotionTimer);
}

void ScrollView::coast(float seconds) {
    // Content let go beyond an end springs back at once instead of coasting.
    if (clamped(offset()) != offset() || m_velocity.length() < kRestingSpeed) {
        stopMoving();
        return settle(kSpringBackSeconds);
    }
    const Point target = offset() + m_velocity * seconds;
    // The power makes the slowdown independent of the frame rate: 1000 falls to about 224 after
    // half a second and to 50 after a whole one. Hitting an end sets the speed to zero, so the
    // next frame stops the coasting.
    m_velocity = clamped(target) == target ? m_velocity * std::pow(kSpeedLeftAfterASecond, seconds) : Point{};
    moveContent(clamped(target));
}

}  // namespace engine
