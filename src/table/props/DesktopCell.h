// One button of the prop strip on another player's profile: a prop to throw at him, or a card from the bag to give
// him. After a throw it cools down for five seconds, also in a profile that is opened again meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "table/props/DesktopEffectType.h"
#include "ui/base/Screen.h"

/// A throw whose cool-down may still run.
struct DesktopEffectCoolDown {
    std::int32_t charId = 0;
    std::int64_t startTime = 0;  ///< Wall-clock seconds.
    DESKTOPEFFECTTYPE kind = DESKTOPEFFECTTYPE::Flower;
};

class DesktopCell : public View {
public:
    static constexpr int kCoolSeconds = 5;

    /// Kept for the whole run. A record is dropped only when a cell of that player and kind finds it expired.
    static inline std::vector<DesktopEffectCoolDown> DESKTOPEFFECTMAP;

    DesktopCell();

    void setEffectType(DESKTOPEFFECTTYPE kind, std::uint32_t charId);
    DESKTOPEFFECTTYPE effectType() const { return m_nEffectType; }
    /// The profile that a throw or a gift closes.
    void setOtherLayer(engine::Node* profile, std::string_view platformId = {}) {
        m_pOtherLayer = profile;
        m_platformId = platformId;
    }
    void setClickEnable(bool enabled) { m_bClickEnable = enabled; }
    void coolDown(int seconds);
    bool isCoolingDown() const { return m_pCoolTimer != nullptr; }
    void setGray();
    void setNormal();

private:
    void bind(LayoutBindings& layout) override;
    void onClick();
    void coolDownFinish();
    void closeProfile();
    /// False when the profile is to stay open.
    bool giveTrialCard(std::string_view name, std::string_view account);
    void givePromotionCard(std::uint32_t charId);

    DESKTOPEFFECTTYPE m_nEffectType = DESKTOPEFFECTTYPE::Flower;
    std::uint32_t m_charId = 0;
    /// Of the owning profile; empty when it shows nobody of the platform.
    std::string m_platformId;
    engine::Weak<engine::Node> m_pOtherLayer;
    bool m_bClickEnable = false;
    engine::Ref<engine::Sprite> m_back;
    engine::Ref<engine::Button> m_bgSprite;
    engine::Ref<engine::Label> m_charmLabel;
    engine::Ref<engine::Sprite> m_pCoolIcon;
    engine::Ref<engine::Progress> m_pCoolTimer;
    engine::Ref<engine::Label> m_pCoolLabel;
};
