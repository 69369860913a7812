// The side bet's lever: a knob that glides along its track and always comes to rest on one of four stake stops.
#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

/// The stake multipliers of the four stops, from the left.
enum class enumBlindTimes : std::uint32_t { One = 1, Two = 2, Five = 5, Ten = 10 };

class definedButton : public engine::Node {
public:
    /// Told the knob's place as a share of the track every frame of a glide, with 0, and once more at its end with
    /// the stop's multiplier.
    using Callback = std::function<void(float fraction, std::uint32_t times)>;
    /// Whether the knob may be moved at all; the panel that owns it says no while it is hidden.
    using Gate = std::function<bool()>;

    static constexpr float kGlideSeconds = 0.5f;

    static engine::Ref<definedButton> createButton(std::string_view knobFrame, float trackLength, Callback callback,
                                                   Gate gate);

    definedButton(std::string_view knobFrame, float trackLength, Callback callback, Gate gate);

    /// The x of a stop in the track's space.
    float stopX(int stop) const;
    /// The stop of a multiplier; any other value counts as the first.
    static int stopOf(std::uint32_t times);
    std::uint32_t stopTimes() const { return m_times; }
    bool isMoving() const { return m_moving; }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override { follow(touch); }
    void touchEnded(const engine::Touch& touch) override { follow(touch); }

private:
    float margin() const;
    float fraction() const;
    void follow(const engine::Touch& touch);

    engine::Ref<engine::Sprite> m_knob;
    float m_length;
    Callback m_callback;
    Gate m_gate;
    std::uint32_t m_times = 1;
    bool m_moving = false;
};
