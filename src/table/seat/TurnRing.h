// The ring that counts down the seconds of the acting seat, and the glow behind it.
#pragma once

#include "engine/nodes/Progress.h"
#include "ui/base/QxLayoutReader.h"

class TurnRing {
public:
    static constexpr int kTurnSeconds = 15;

    /// Green, then yellow, then red, by the share of the turn that has passed.
    static engine::Color getTimerCurrentColor(double share);

    void bind(LayoutBindings& layout, std::function<void()> ranOut);
    /// The own ring also sounds and vibrates.
    void start(int secondsLeft, bool isOwn);
    void stop();

private:
    void step(float seconds);
    void paint();

    engine::Ref<engine::Sprite> m_ring;
    engine::Ref<engine::Progress> m_spent;
    engine::Ref<engine::Node> m_activeBack;
    std::function<void()> m_ranOut;
    float m_fTimerElapsed = 0;
    bool m_isOwn = false;
};
