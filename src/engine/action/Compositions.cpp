// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

// Counting rounds down from infinity leaves infinity, so an endless sequence needs no special case
// in step().
constexpr float kEndless = std::numeric_limits<float>::infinity();

// Owns the members of a composed action and passes stop() down to them, so that nested groups stop
// as well. The flag stays set until the next start() of the group.
class Group : public ActionStep {
public:
    explicit Group(std::vector<Action> members) : m_members(std::move(members)) {}

    void stop() override {
        m_stopped = true;
        for (const Action& member : m_members) member->stop();
    }

protected:
    std::vector<Action> m_members;
    bool m_stopped = false;
};

/// Runs its members one after the other, `rounds` times over.
class Sequence : public Group {
public:
    Sequence(std::vector<Action> members, float rounds) : Group(std::move(members)), m_rounds(rounds) {
        for (const Action& member : m_members) m_roundSeconds += member->duration();
    }

    // Without members there are no rounds, so step() never indexes the empty list and ends at once
    // with its time unused.
    void start(Node& node) override {
        m_stopped = false;
        m_current = 0;
        m_roundsLeft = m_members.empty() ? 0 : m_rounds;
        if (m_roundsLeft > 0) m_members.front()->start(node);
    }

    bool step(Node& node, float& seconds) override {
        // A member may call stop() on this sequence from within its own step; the flag is checked
        // again before another member is stepped.
        while (m_roundsLeft > 0 && !m_stopped) {
            // A member that ends leaves its unused time in `seconds`, and the next one goes on
            // with it in the same frame. A 0.1 s member in a 0.25 s frame leaves 0.15 s.
            if (!m_members[m_current]->step(node, seconds)) return false;
            m_current = (m_current + 1) % m_members.size();
            if (m_current == 0 && --m_roundsLeft <= 0) break;
            m_members[m_current]->start(node);
            // Rounds that take no time would never let the frame end.
            if (m_current == 0 && (m_roundSeconds == 0 || seconds == 0)) return false;
        }
        return true;
    }

    // Endless rounds of length 0 would multiply infinity by 0 and give NaN, so that case is
    // answered first.
    float duration() const override { return m_rounds == kEndless ? kEndless : m_roundSeconds * m_rounds; }

private:
    float m_rounds;
    float m_roundsLeft = 0;
    float m_roundSeconds = 0;
    std::size_t m_current = 0;
};

class Spawn : public Group {
public:
    // The base class has already taken the list, so the size must come from m_members and not from
    // the emptied parameter.
    explicit Spawn(std::vector<Action> members) : Group(std::move(members)), m_ended(m_members.size()) {}

    void start(Node& node) override {
        m_stopped = false;
        std::fill(m_ended.begin(), m_ended.end(), false);
        for (const Action& member : m_members) member->start(node);
    }

    bool step(Node& node, float& seconds) override {
        const float available = seconds;
        for (std::size_t i = 0; i < m_members.size() && !m_stopped; ++i) {
            if (m_ended[i]) continue;
            // Each member gets the whole frame time, not what its neighbour left. The group hands
            // on the smallest rest: from 2 s, members of 0.5 s and 1 s leave 1.5 s and 1 s, so 1 s
            // remains.
            float left = available;
            m_ended[i] = m_members[i]->step(node, left);
            seconds = std::min(seconds, left);
        }
        return m_stopped || std::find(m_ended.begin(), m_ended.end(), false) == m_ended.end();
    }

    float duration() const override {
        float longest = 0;
        for (const Action& member : m_members) longest = std::max(longest, member->duration());
        return longest;
    }

private:
    std::vector<bool> m_ended;
};

// Runs a plain tween as a clock and shows the inner action at the bent share of the time. An inner
// action that can seek is set directly; another is stepped forwards by the difference.
class Ease : public ActionStep {
public:
    // The clock's callback holds `this`, so an Ease must stay at its address. m_inner has to be
    // declared before m_clock, whose length is read from it.
    Ease(Action inner, std::function<float(float)> curve)
        : m_inner(std::move(inner)),
          m_curve(std::move(curve)),
          m_clock(tween(m_inner->duration(), [this](Node& node, float share) { seek(node, share); })) {}

    void start(Node& node) override {
        m_played = 0;
        m_innerEnded = false;
        m_clock->start(node);
        // The inner action must start too, since its start values are what seek() works from.
        m_inner->start(node);
    }

    bool step(Node& node, float& seconds) override { return m_clock->step(node, seconds); }
    void stop() override { m_inner->stop(); }
    float duration() const override { return m_inner->duration(); }

    bool seek(Node& node, float share) override {
        // The end is exact whatever the curve yields: springOut(1, 0.3) is about 1.0005, which
        // would leave the node slightly off its target.
        const float bent = share == 1 ? 1 : m_curve(share);
        if (m_inner->seek(node, bent) || m_innerEnded) return true;
        // A composed action can only play forwards.
        float seconds = std::max(0.f, bent * duration() - m_played);
        // Added before the step, because step() overwrites `seconds` with the rest.
        m_played += seconds;
        m_innerEnded = m_inner->step(node, seconds);
        return true;
    }

private:
    Action m_inner;
    std::function<float(float)> m_curve;
    Action m_clock;
    float m_played = 0;
    bool m_innerEnded = false;
};

// A cosine that fades by 2^(-10t) around 1. At t = 0 the result is 0, and a smaller period swings
// more often.
float springOut(float t, float period) {
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions), 1);
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Action repeat(Action action, int times) {
    // A negative count becomes 0, which gives an action that ends on its first step.
    return std::make_unique<Sequence>(listOf(std::move(action)), std::max(0, times));
}

Action forever(Action action) {
    return std::make_unique<Sequence>(listOf(std::move(action)), kEndless);
}

Action ease(Action action, std::function<float(float)> curve) {
    return std::make_unique<Ease>(std::move(action), std::move(curve));
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [=](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return ease(std::move(action), [=](float t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    // Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return ease(std::move(action),
                [=](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action backOut(Action action) {
    constexpr float kPull = 1.7f;  // Overshoots by a tenth.
    // At t = 0 this is 1 + (-2.7 + 1.7) = 0. The peak of about 1.1 comes near t = 0.58.
    return ease(std::move(action), [](float t) { return 1 + (t - 1) * (t - 1) * ((kPull + 1) * (t - 1) + kPull); });
}

Action elasticIn(Action action, float period) {
    // The spring with both time and value reversed, so the swinging comes at the start.
    return ease(std::move(action), [=](float t) { return 1 - springOut(1 - t, period); });
}

Action elasticInOut(Action action, float period) {
    return ease(std::move(action), [=](float t) {
        // Each half runs a spring at double speed; both give 0.5 in the middle, so there is no
        // jump.
        return t < 0.5f ? (1 - springOut(1 - 2 * t, period)) / 2 : (1 + springOut(2 * t - 1, period)) / 2;
    });
}

Action elasticOut(Action action, float period) {
    return ease(std::move(action), [=](float t) { return springOut(t, period); });
}

}  // namespace engine::act
