// A card of the gold exchange: so much gold for its pile of chips.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

class Exchargecard : public View {
public:
    static constexpr int kCount = 6;
    /// The gold that each card costs.
    static constexpr std::array<std::uint32_t, kCount> kPrices{6500, 2000, 700, 300, 60, 10};

    Exchargecard();

    void setData(int data) { setPic(data); }
    void setPic(int data);
    void setHight(bool lit) { m_light->setVisible(lit); }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_title;
    engine::Ref<engine::Sprite> m_chips;
    engine::Ref<engine::Node> m_light;
    engine::Ref<engine::Label> m_amount;
};
