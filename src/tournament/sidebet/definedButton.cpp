/*
 * Turns touches anywhere on the track into glides between four stops. A touch picks the nearest
 * stop, an action moves the knob there, and a timer reports its progress to the callback until the
 * end. While m_moving is set no other target is taken, so a glide always runs to its stop.
 */
#include "tournament/sidebet/definedButton.h"

#include "engine/action/Actions.h"
#include "engine/core/Timers.h"

using namespace engine;

namespace {

constexpr std::uint32_t kStopTimes[] = {1, 2, 5, 10};
constexpr std::string_view kGlideTimer = "glide";

}  // namespace

Ref<definedButton> definedButton::createButton(std::string_view knobFrame, float trackLength, Callback callback,
                                               Gate gate) {
    // fraction divides by this length.
    if (trackLength <= 0) return nullptr;
    return make<definedButton>(knobFrame, trackLength, std::move(callback), std::move(gate));
}

definedButton::definedButton(std::string_view knobFrame, float trackLength, Callback callback, Gate gate)
    : m_length(trackLength), m_callback(std::move(callback)), m_gate(std::move(gate)) {
    m_knob = add<Sprite>(knobFrame);
    setSize(m_knob->size());
    setAnchor({0.5f, 0.5f});
    m_knob->setPosition(size().center());
    // Below the buttons, and it lets the touch go on to them.
    enableTouches({.priority = 0, .swallows = false});
}

float definedButton::margin() const {
    return parent() ? (parent()->width() - m_length) / 2 : 0;
}

float definedButton::stopX(int stop) const {
    // Four stops have three gaps: with a margin of 15 and a length of 300 they lie at 15, 115, 215
    // and 315.
    return margin() + m_length * static_cast<float>(stop) / 3;
}

int definedButton::stopOf(std::uint32_t times) {
    for (int stop = 0; stop < 4; ++stop) {
        if (kStopTimes[stop] == times) return stop;
    }
    return 0;
}

float definedButton::fraction() const {
    return (position().x - margin()) / m_length;
}

bool definedButton::touchBegan(const Touch& touch) {
    if (!parent() || (m_gate && !m_gate())) return false;
    // The whole track is accepted, not just the knob.
    return Rect::of({}, parent()->size()).contains(parent()->toLocal(touch.location));
}

void definedButton::follow(const Touch& touch) {
    if (!parent()) return;
    const float x = parent()->toLocal(touch.location).x;
    const float left = margin();
    if (x < left || x > left + m_length) return;
    // Each stop takes the touches from halfway to the stop before it up to halfway to the next.
    int stop = 3;
    // With those stops the borders are 65, 165 and 265: x 170 gives stop 2, and from 265 on the
    // last stop remains.
    for (int next = 1; next < 4; ++next) {
        if (x < (stopX(next - 1) + stopX(next)) / 2) {
            stop = next - 1;
            break;
        }
    }
    // Every move of a finger comes here, so a drag starts its next glide only after the current
    // one has ended.
    if (position().x == stopX(stop) || m_moving) return;
    stopAllActions();
    timers().cancel(kGlideTimer);
    m_moving = true;
    m_times = kStopTimes[stop];
    timers().everyFrame(kGlideTimer, [this](float) {
        if (m_callback) m_callback(fraction(), 0);
    });
    run(act::sequence(act::moveTo(kGlideSeconds, {stopX(stop), position().y}), act::call([this] {
                          m_moving = false;
                          // Cancelled before the last report, so no frame with a multiplier of 0
                          // follows it.
                          timers().cancel(kGlideTimer);
                          if (m_callback) m_callback(fraction(), m_times);
                      })));
}
