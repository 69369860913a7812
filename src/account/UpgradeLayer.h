// Congratulates the player on a new level, and closes by itself.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Popup.h"

class UpgradeLayer : public Popup {
public:
    /// Shows nothing while another one is on stage. The index is one less than the level.
    static void showUpgradeLayer(engine::Node* parent, std::uint32_t exp, int levelIndex, std::int32_t chips);

    UpgradeLayer();
    ~UpgradeLayer() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void getUpgradeMsg(std::uint32_t exp, int levelIndex, std::int32_t chips);

    static inline engine::Weak<UpgradeLayer> s_latest;

    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Label> m_level;
    engine::Ref<engine::Label> m_exp;
    engine::Ref<engine::Label> m_chips;
};
