// The popup of a jackpot won: the amount over rays, fading in and out again by itself.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "proto/Message.h"
#include "ui/base/Screen.h"

class LuckyPoolReward : public Screen {
public:
    static constexpr float kFadeSeconds = 0.5F;
    static constexpr float kShownSeconds = 2;

    /// Over the running scene when `parent` is null.
    static void show(Proto::Chips amount, engine::Node* parent = nullptr);

    LuckyPoolReward();

    void setProperty(Proto::Chips amount);
    void cleanMe() { removeFromParent(); }
    void hide() {}

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_chip;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Node> m_content;
};
