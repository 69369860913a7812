// A small stack of chips that flies across the table, one chip after another.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

enum class enumChipMoveFadeType { None, FadeIn, FadeOut };

class ChipsSprite : public engine::Node {
public:
    using Callback = std::function<void(ChipsSprite& stack)>;

    static engine::Ref<ChipsSprite> create() { return engine::make<ChipsSprite>(); }

    void setChips(std::int64_t amount, bool red = false);
    std::int64_t amount() const { return m_amount; }
    /// Called when the last chip arrives. It may remove the stack.
    void setCallBack(Callback callback) { m_callback = std::move(callback); }

    /// Moves the chips from where they are to a point of the parent; the stack itself stays. With `collapse` they all
    /// end on that point and only the last stays visible. Returns the seconds that the last one takes. A stack
    /// without chips never calls back.
    float playAnimation(engine::Point to, float seconds, bool collapse = false,
                        enumChipMoveFadeType fade = enumChipMoveFadeType::None);
    /// Ends a flight without calling back, and hides.
    void stop();

private:
    void backCall();

    std::int64_t m_amount = 0;
    Callback m_callback;
};
