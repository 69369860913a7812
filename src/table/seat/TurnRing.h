// The ring that counts down the seconds of the acting seat, and the glow behind it.
#pragma once

#include "engine/action/Action.h"
#include "engine/nodes/Progress.h"
#include "ui/base/QxLayoutReader.h"

class TurnRing {
public:
    static constexpr int kTurnSeconds = 15;

    /// Green, then yellow, then red, by the share of the turn that has passed.
    static engine::Color getTimerCurrentColor(double share);

    TurnRing() = default;
    TurnRing(const TurnRing&) = delete;
    TurnRing& operator=(const TurnRing&) = delete;
    ~TurnRing();

    void bind(LayoutBindings& layout, std::function<void()> ranOut);
    /// The own ring also sounds and vibrates.
    void start(int secondsLeft, bool isOwn);
    void stop();

private:
    void step(float seconds);
    void count(float seconds);
    void paint();
    /// Plays the glow's effect from its start; made once, so that a turn passing makes nothing.
    void glow(engine::ActionStep& effect);

    engine::Ref<engine::Sprite> m_ring;
    engine::Ref<engine::Progress> m_spent;
    engine::Ref<engine::Node> m_activeBack;
    std::function<void()> m_ranOut;
    engine::Action m_glowIn;
    engine::Action m_glowOut;
    engine::ActionStep* m_glowing = nullptr;
    std::uint64_t m_firstStep = 0;  // Of the timers' steps, the first in which the turn and the glow move.
    float m_fTimerElapsed = 0;
    bool m_isCounting = false;
    bool m_isOwn = false;
};
