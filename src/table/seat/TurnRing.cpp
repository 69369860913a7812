/*
 * Counts a turn of 15 seconds, paints it on the ring and plays the glow behind it. One per-frame
 * timer, set up by bind(), drives both through step(). start() sets the time already spent, and
 * the count ends either by stop() from outside or at the full time, when the callback given to
 * bind() is run.
 */
#include "table/seat/TurnRing.h"

#include "common/sound/Sounds.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

constexpr int kFirstWarningSecond = 10;

void alert(enumCommonSound sound) {
    Utilities::PlayCommonSound(sound);
    Utilities::PlayShake();
}

}  // namespace

// Over a turn of 15 seconds, the ring is green up to 7.5, yellow from 8.25, and red from 12.
Color TurnRing::getTimerCurrentColor(double share) {
    // Each change of colour takes a twentieth of the turn.
    const auto rampFrom = [share](double start) { return std::clamp((share - start) * 20, 0., 1.); };
    return {static_cast<std::uint8_t>(42 + 213 * rampFrom(0.5)), static_cast<std::uint8_t>(255 - 255 * rampFrom(0.75)),
            0};
}

TurnRing::~TurnRing() {
    // The timer's callback holds `this`, and the node may outlive the ring. The node is null if
    // bind() never ran.
    if (m_activeBack) m_activeBack->timers().cancel("turn");
}

void TurnRing::bind(LayoutBindings& layout, std::function<void()> ranOut) {
    layout.member("timerRing", m_ring);
    layout.member("timerProgress", m_spent);
    layout.member("m_activeBack", m_activeBack);
    m_ranOut = std::move(ranOut);
    m_glowIn = act::sequence(act::spawn(act::fadeIn(0.2f), act::scaleTo(0.1f, 1.05f)),
                             deskEffects::scaleThrough({0.98f, 1.02f, 0.99f, 1.01f, 1}, 0.1f));
    m_glowOut =
        act::sequence(act::scaleTo(0.1f, 1.02f), act::spawn(act::fadeOut(0.1f), act::scaleTo(0.1f, 0.2f)), act::hide());
    // One timer for the seat's whole stay, since one started each turn would be made each turn.
    m_activeBack->timers().everyFrame("turn", [this](float seconds) { step(seconds); });
}

void TurnRing::start(int secondsLeft, bool isOwn) {
    m_isOwn = isOwn;
    // With 9 seconds left, 6 are spent. More than 15 left counts as a fresh turn, and less than 0
    // as one that ends with the next counted frame.
    m_fTimerElapsed = std::clamp(kTurnSeconds - secondsLeft, 0, kTurnSeconds);
    const char* picture = isOwn ? "timer_self.png" : "timer.png";
    m_ring->setPicture(picture);
    m_spent->setPicture(picture);
    m_spent->setSize(m_ring->size());
    m_spent->setPosition(m_ring->size().center());
    m_ring->setVisible(true);
    m_isCounting = true;
    paint();
    if (isOwn) alert(enumCommonSound::TurnStarts);

    m_activeBack->setVisible(true);
    m_activeBack->setScale(0.4f);
    m_activeBack->setOpacity(0);
    glow(*m_glowIn);
}

void TurnRing::stop() {
    // A visible ring marks a running turn, so a second stop() does not replay the fading glow.
    if (!m_ring->isVisible()) return;
    m_ring->setVisible(false);
    m_isCounting = false;

    m_activeBack->setOpacity(255);
    m_activeBack->setScale(1);
    glow(*m_glowOut);
}

void TurnRing::glow(ActionStep& effect) {
    m_firstStep = Timers::steps() + 1;
    if (m_glowing) m_glowing->stop();
    // Points at one of the two effects that the ring owns; null when none is playing.
    m_glowing = &effect;
    effect.start(*m_activeBack);
}

void TurnRing::step(float seconds) {
    // What starts in a frame moves from the next, as a timer or an action started then would.
    if (Timers::steps() < m_firstStep) return;
    if (m_glowing) {
        // A copy, so that count() below gets the whole frame time whatever the effect does with
        // it.
        float left = seconds;
        if (m_glowing->step(*m_activeBack, left)) m_glowing = nullptr;
    }
    // After the glow, because count() may call stop(), whose new effect must not move in this same
    // frame.
    if (m_isCounting) count(seconds);
}

void TurnRing::count(float seconds) {
    const int before = static_cast<int>(m_fTimerElapsed);
    // The cap makes the last value exactly 15, on which the comparison below relies.
    m_fTimerElapsed = std::min<float>(kTurnSeconds, m_fTimerElapsed + seconds);
    const int now = static_cast<int>(m_fTimerElapsed);
    paint();
    if (now == kTurnSeconds) {
        // Stopped before the callback, so that a turn started from there is not ended again.
        stop();
        m_ranOut();
    } else if (m_isOwn && now != before && now >= kFirstWarningSecond) {
        // Sounds as a whole second is crossed: from 9.9 to 10.1 it does, from 10.1 to 10.3 it
        // doesn't.
        alert(enumCommonSound::Countdown);
    }
}

void TurnRing::paint() {
    const float share = m_fTimerElapsed / kTurnSeconds;
    m_spent->setPercent(100 * share);
    m_ring->setColor(getTimerCurrentColor(share));
}
