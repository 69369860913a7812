/*
 * Maps a value within a range to a horizontal position, and a touch's position back to a value.
 * setValue() is where the thumb and the fill are placed, so a new range, a new size and a touch
 * all end there. Touches arrive through follow(), which alone notifies.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Director.h"

namespace engine {

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : m_track(make<NineSliceSprite>(track)), m_fill(make<NineSliceSprite>(fill)), m_thumb(make<Sprite>(thumb)) {
    m_fill->setAnchor({0, 0.5f});
    addChild(m_track, -1);
    addChild(m_fill, -1);
    addChild(m_thumb, 1);
    setSize({m_track->width(), std::max(m_track->height(), m_thumb->height())});
}

// A maximum below the minimum is raised to it, because std::clamp needs ordered bounds:
// setRange(5, 2) gives 5 to 5. The current value is then clamped anew.
void Slider::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(double value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    // With a range of 0 to 10, a value of 4 and a width of 200, x is 80. An empty range would
    // divide by zero, so it counts as 0.
    const double share = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    const float x = static_cast<float>(share) * width();
    m_thumb->setPosition({x, height() / 2});
    m_fill->setVisible(x > 0);
    m_fill->setSize({x, m_fill->height()});
}

void Slider::setPosX(Point offset) {
    m_trackOffset += offset;
    resized();
}

void Slider::resized() {
    m_track->setSize({width(), m_track->height()});
    m_track->setPosition(size().center() + m_trackOffset);
    m_fill->setPosition({0, height() / 2});
    setValue(m_value);
}

// Half a thumb is added at each end, so an area from 0 to 200 with a thumb 30 wide reaches from
// -15 to 215.
Rect Slider::touchArea() const {
    const Rect area = Control::touchArea();
    const float height = std::max(area.height, m_thumb->height());
    return {area.x - m_thumb->width() / 2, area.center().y - height / 2, area.width + m_thumb->width(), height};
}

bool Slider::touchBegan(const Touch& touch) {
    if (!Control::touchBegan(touch)) return false;
    follow(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    Director::shared().input().takeOver(touch, this);  // A list around the slider must not scroll.
    if (isEnabled()) follow(touch);
}

void Slider::follow(const Touch& touch) {
    if (width() <= 0) return;
    const double before = m_value;
    setValue(std::lerp(m_minimum, m_maximum, static_cast<double>(toLocal(touch.location).x) / width()));
    // Compared after clamping, so a finger dragged on beyond an end does not notify again.
    if (m_value != before) notify(ControlEvent::ValueChanged);
}

}  // namespace engine
