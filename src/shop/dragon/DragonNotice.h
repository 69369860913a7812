// What the dragon balls are, as the layout tells it, or the downloaded picture of one ball. A touch removes it.
#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

class DragonNotice : public Screen {
public:
    DragonNotice();

    void setPic(std::uint16_t propID);

    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { removeFromParent(); }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_notice;
    engine::Ref<engine::Node> m_ttfNode;
};
